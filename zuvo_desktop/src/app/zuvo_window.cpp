/*
 * Opens the main window where it was last left, keeps its placement saved, and turns its close
 * button into a question to the exit handlers. bootstrap restores or centres the window, shows it,
 * and only then attaches a GeometryWriter, which sends later changes to the store. Closing goes
 * through the CloseToExit filter to the same AppExit that requestQuit asks. Store writes and the
 * close button's exit requests run detached, so no window event waits for them.
 */
#include "zuvo_desktop/src/app/zuvo_window.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/app/window_placement.h"
#include "zuvo_ui/src/zuvo_strings.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace zuvo::desktop {

namespace {

// Keeps the exit alive while its handlers are asked.
QCoro::Task<ExitResponse> askToExit(std::shared_ptr<AppExit> exit) {
    co_return co_await exit->request();
}

QCoro::Task<> exitRequest(std::shared_ptr<AppExit> exit) {
    co_await askToExit(std::move(exit));
}

// The close button asks for the application exit instead of closing the window.
class CloseToExit : public QObject {
public:
    CloseToExit(QObject* parent, std::shared_ptr<AppExit> exit)
        : QObject(parent), exit_(std::move(exit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            // Ignoring the event tells Qt the close was refused, and returning true keeps the
            // window from handling it, so it stays open while the handlers are asked.
            event->ignore();
            core::runDetached(exitRequest(exit_), "exit request");
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<AppExit> exit_;
};

} // namespace

GeometryWriter::GeometryWriter(QWindow* window, std::shared_ptr<DesktopWindowStore> store,
                               int settleMs)
    : QObject(window), window_(window), store_(std::move(store)) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    // A window that is already maximised starts with the flag set; otherwise its first return to
    // normal would not be saved.
    maximised_ = window->windowStates().testFlag(Qt::WindowMaximized);
    connect(&settle_, &QTimer::timeout, this, &GeometryWriter::saveBounds);
    connect(window, &QWindow::xChanged, this, &GeometryWriter::geometryMoved);
    connect(window, &QWindow::yChanged, this, &GeometryWriter::geometryMoved);
    connect(window, &QWindow::widthChanged, this, &GeometryWriter::geometryMoved);
    connect(window, &QWindow::heightChanged, this, &GeometryWriter::geometryMoved);
    connect(window, &QWindow::windowStateChanged, this, &GeometryWriter::stateChanged);
}

void GeometryWriter::geometryMoved() {
    // Restarting pushes the deadline back: with 300 ms, changes at 0, 100 and 200 ms give one save
    // at about 500 ms.
    settle_.start();
}

void GeometryWriter::saveBounds() {
    if (!window_) {
        return;
    }
    // The state is read when the timer fires, so the resize that maximising causes does not
    // overwrite the normal bounds.
    const auto states = window_->windowStates();
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
        return;
    }
    core::runDetached(store_->rememberBounds(QRectF(window_->geometry())), "saving window bounds");
}

void GeometryWriter::stateChanged(Qt::WindowState) {
    if (!window_) {
        return;
    }
    // Minimising leaves the flag as it was, so a maximised window that is put away is still
    // remembered as maximised; a normal or full-screen state clears it.
    const auto states = window_->windowStates();
    if (states.testFlag(Qt::WindowMaximized)) {
        maximised_ = true;
        core::runDetached(store_->rememberMaximised(true), "saving the maximised flag");
    } else if (maximised_ && !states.testFlag(Qt::WindowMinimized)) {
        maximised_ = false;
        core::runDetached(store_->rememberMaximised(false), "saving the maximised flag");
    }
}

QString ZuvoWindow::title() {
    return ui::lookupZuvoStrings(QLocale(QLocale::Persian, QLocale::Iran)).appTitle();
}

ZuvoWindow::ZuvoWindow(std::shared_ptr<AppExit> exit) : exit_(std::move(exit)) {}

QCoro::Task<> ZuvoWindow::bootstrap(QWindow* window, std::shared_ptr<DesktopWindowStore> store) {
    window_ = window;
    std::optional<QRect> bounds;
    if (auto stored = store->bounds()) {
        bounds = WindowPlacement::usable(*stored, WindowPlacement::screenAreas());
    }
    // True when something is stored but could not be used; on a first run nothing is stored, so
    // nothing is replaced.
    const bool replaceStored =
        !bounds && store->store().getString(QString::fromLatin1(DesktopWindowStore::kBoundsKey));

    window->create();
    window->setFlags((window->flags() & ~(Qt::FramelessWindowHint | Qt::CustomizeWindowHint)) |
                     Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setWindowStates(Qt::WindowNoState);
    window->resize(bounds ? bounds->size() : kDefaultSize);
    if (!bounds) {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen) {
            window->setPosition(
                WindowPlacement::centred(screen->availableGeometry(), window->size()));
        }
    }
    window->setMinimumSize(kMinimumSize);
    window->setTitle(title());
    window->installEventFilter(new CloseToExit(window, exit_));

    // Done before showMaximized, so the geometry read here is the normal one.
    if (replaceStored) {
        // Stored bounds that could not be used give way to the ones the window opens with.
        core::runDetached(store->rememberBounds(QRectF(window->geometry())),
                          "saving window bounds");
    }

    // The reveal.
    if (bounds) {
        // Sets the position too, which the resize above did not, and comes before maximising so
        // that these are the bounds the window returns to.
        window->setGeometry(*bounds);
    }
    if (store->wasMaximised()) {
        window->showMaximized();
    } else {
        window->show();
    }
    window->requestActivate();

    // Created last, so changes signalled during set-up do not start its timer. The window owns it
    // as its parent.
    new GeometryWriter(window, std::move(store));
    co_return;
}

QCoro::Task<> ZuvoWindow::reveal() {
    if (QWindow* w = window_) {
        if (w->windowStates().testFlag(Qt::WindowMinimized)) {
            // Clears only the minimised bit, so a maximised window comes back maximised.
            w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
        }
        w->show();
        w->raise();
        w->requestActivate();
    }
    co_return;
}

QCoro::Task<ExitResponse> ZuvoWindow::requestQuit() {
    return askToExit(exit_);
}

} // namespace zuvo::desktop
