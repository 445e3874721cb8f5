#pragma once

#include "zuvo_desktop/src/app/app_exit.h"
#include "zuvo_desktop/src/app/desktop_window_store.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWindow>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zuvo::desktop {

// Writes the window's bounds back once a move or resize has settled (never while maximised,
// full screen or minimised) and remembers whether it is maximised.
class GeometryWriter : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 300;

    GeometryWriter(QWindow* window, std::shared_ptr<DesktopWindowStore> store,
                   int settleMs = kSettleMs);

private:
    void geometryMoved();
    void saveBounds();
    void stateChanged(Qt::WindowState state);

    QPointer<QWindow> window_;
    std::shared_ptr<DesktopWindowStore> store_;
    QTimer settle_;
    bool maximised_ = false;
};

// The program's one main window; the running program owns it. Its close button and
// `requestQuit` ask the exit handlers of the given exit.
class ZuvoWindow {
public:
    static constexpr QSize kDefaultSize{1380, 868};
    static constexpr QSize kMinimumSize{1024, 720};
    static QString title(); // "آکادمی ولمار"

    explicit ZuvoWindow(std::shared_ptr<AppExit> exit);

    // Prepares the hidden window (title bar, size, centring, minimum size, title), starts its
    // reveal (stored bounds, maximise, show, focus) and attaches the geometry writer. Stored
    // bounds that do not fit the screens (WindowPlacement::usable) are not restored, and the
    // bounds the window opens with replace them.
    QCoro::Task<> bootstrap(QWindow* window, std::shared_ptr<DesktopWindowStore> store);

    // Brings the window back (out of the minimised state), then gives it the focus.
    QCoro::Task<> reveal();

    // The cancelable application exit; the window's close button asks the same.
    QCoro::Task<ExitResponse> requestQuit();

    // None before `bootstrap` and once the window is gone.
    QWindow* window() const { return window_; }

private:
    std::shared_ptr<AppExit> exit_;
    QPointer<QWindow> window_;
};

} // namespace zuvo::desktop
