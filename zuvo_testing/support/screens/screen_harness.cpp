/*
 * Hosts one QML item at a time in a window and drives its time and input by hand. The constructor
 * fixes theme, clock, engine, window and root; load() and loadQml() both end in place(), which
 * swaps the item under that root and sizes the window to it. Animation time comes from one driver
 * shared by the whole process, moved by advance() and settle(). Engine warnings, load errors and
 * unnamed controls go into one warning list, which ScreenTest::TearDown() takes and turns into a
 * failure.
 */
#include "zuvo_testing/support/screens/screen_harness.h"

#include "zuvo_core/src/fa_date.h"
#include "zuvo_testing/support/screens/screen_warnings.h"
#include "zuvo_tokens/src/window_mirroring.h"
#include "zuvo_ui/src/accessibility.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <QTimeZone>
#include <QtQuickTest/quicktest.h>
#undef QT_WIDGETS_LIB
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace zuvo::testing {
namespace {

// Time stands still between advance() calls. As with the stock driver, it counts from the
// driver's start, so time spent before one run never reaches the next.
class ManualAnimationDriver : public QAnimationDriver {
public:
    ManualAnimationDriver() {
        // Without the reset, a run that ended at 480 ms would have the next one start at 480, and
        // its animations would jump ahead.
        QObject::connect(this, &QAnimationDriver::started, [this] { elapsed_ = 0; });
    }
    void step(int ms) {
        // The time has to grow first: advance() makes Qt read elapsed() and move the animations to
        // it.
        elapsed_ += ms;
        advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
};

// Made and installed on first use and never deleted, so it stays in place for later harnesses. The
// constructor calls it before it loads any QML.
ManualAnimationDriver& driver() {
    static ManualAnimationDriver* d = [] {
        auto* created = new ManualAnimationDriver;
        created->install();
        return created;
    }();
    return *d;
}

// With childrenInherit, whatever place() puts under this item is mirrored too, without asking for
// it itself.
const QByteArray rootQml = R"(
import QtQuick
Item {
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
)";

} // namespace

ScreenHarness::ScreenHarness(std::initializer_list<void (*)()> qmlModules) {
    // Registered before the first component is compiled, so that its imports find the modules.
    for (void (*registerModule)() : qmlModules) {
        registerModule();
    }
    driver();
    ui::installAccessibility();
    theme_.setReducedMotion(true);
    // The clock belongs to FaDate and not to this harness, which is why the destructor has to
    // reset it. The moment is 06:30 UTC.
    core::FaDate::setClock(
        [] { return QDateTime(QDate(2025, 3, 20), QTime(10, 0), QTimeZone("Asia/Tehran")); });

    engine_ = std::make_unique<QQmlEngine>();
    tokens::giveToEngine(*engine_, theme_);
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // recordScreenWarning() already prints each warning; left on, the engine would print it a
    // second time.
    engine_->setOutputWarningsToStandardError(false);
    QObject::connect(engine_.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& errors) {
        for (const QQmlError& e : errors) {
            recordScreenWarning(e.toString());
        }
    });

    window_ = std::make_unique<QQuickWindow>();
    window_->setColor(Qt::white);
    window_->resize(1380, 868);
    QQmlComponent component(engine_.get());
    // The source comes from memory; the URL is what relative names resolve against and what error
    // messages show.
    component.setData(rootQml, QUrl(QStringLiteral("qrc:/zuvo/screens/Root.qml")));
    root_ = qobject_cast<QQuickItem*>(component.create());
    // Null also when the root is not an Item. Nothing could be shown without it, so the process
    // ends here rather than one test failing.
    if (!root_) {
        qFatal("screen harness: %s", qPrintable(component.errorString()));
    }
    // This sets the visual parent only, not the QObject owner, so the destructor deletes the root
    // itself.
    root_->setParentItem(window_->contentItem());
    // As the program's window: popups are drawn outside the root, in the window's overlay.
    tokens::mirrorWindow(*window_, qmlContext(root_));
    window_->show();
    QCoreApplication::processEvents();
}

ScreenHarness::~ScreenHarness() {
    // Items go before their window, and the engine their bindings run in goes last. Both pointers
    // are QPointers, so one that is already gone reads as null and deleting it does nothing.
    delete item_;
    delete root_;
    window_.reset();
    engine_.reset();
    core::FaDate::resetClock();
}

QQuickItem* ScreenHarness::load(const QUrl& url, const QVariantMap& props, QSize size) {
    QQmlComponent component(engine_.get(), url, QQmlComponent::PreferSynchronous);
    return place(component, props, size);
}

QQuickItem* ScreenHarness::loadQml(const QByteArray& qml, const QVariantMap& props, QSize size) {
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/zuvo/screens/Snippet.qml")));
    return place(component, props, size);
}

QQuickItem* ScreenHarness::place(QQmlComponent& component, const QVariantMap& props, QSize size) {
    // The old item goes even if the new one then fails to load, so after a failure item() and
    // find() answer null and not the previous screen.
    delete item_;
    if (component.isError()) {
        for (const QQmlError& e : component.errors()) {
            recordScreenWarning(e.toString());
        }
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(props);
    // Creation can fail after a clean compile, for instance when a required property is not in
    // `props`. Deleting is harmless when no object was made.
    if (component.isError() || !object) {
        for (const QQmlError& e : component.errors()) {
            recordScreenWarning(e.toString());
        }
        delete object;
        return nullptr;
    }
    // A root such as a QtObject is created without error but has no place in the scene, so it is
    // reported and deleted here.
    item_ = qobject_cast<QQuickItem*>(object);
    if (!item_) {
        recordScreenWarning(
            QStringLiteral("%1: the root object is not an Item").arg(component.url().toString()));
        delete object;
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting an item the harness still holds and
    // will delete itself.
    QQmlEngine::setObjectOwnership(item_, QQmlEngine::CppOwnership);
    item_->setParentItem(root_);
    height_ = size.height();
    resize(size);
    QCoreApplication::processEvents();
    return item_;
}

void ScreenHarness::resize(QSize size) {
    if (!item_) {
        return;
    }
    item_->setWidth(size.width());
    // Read after the width is set, since an implicit height can depend on it, as with wrapped
    // text.
    const qreal height = size.height() > 0 ? size.height() : item_->implicitHeight();
    item_->setHeight(height);
    root_->setSize(QSizeF(size.width(), height));
    // Rounded up so the last row is not cut: a height of 300.4 gives a window of 301.
    window_->resize(size.width(), int(std::ceil(height)));
}

void ScreenHarness::setReducedMotion(bool reduced) {
    theme_.setReducedMotion(reduced);
    QCoreApplication::processEvents();
}

void ScreenHarness::advance(int ms) {
    while (ms > 0) {
        // The last frame takes what is left: advance(40) runs frames of 16, 16 and 8 ms.
        const int step = std::min(ms, 16);
        // Animations started since the last frame join first, so each moves by all of `ms`
        // whether or not others were running. Joining takes two queued calls when the
        // driver has to start.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        driver().step(step);
        QCoreApplication::processEvents();
        ms -= step;
    }
}

void ScreenHarness::settle() {
    QCoreApplication::processEvents();
    // processEvents() does not deliver these by itself here, so objects given to deleteLater()
    // would otherwise linger in the scene.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // At most 625 frames of 16 ms, so an animation that loops forever ends the wait instead of
    // hanging the test; it is left running.
    for (int spent = 0; spent < 10000 && driver().isRunning(); spent += 16) {
        driver().step(16);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // Rows, columns and the like lay out when the window next draws: wait for that frame.
    if (QQuickTest::qIsPolishScheduled(window_.get())) {
        QQuickTest::qWaitForPolish(window_.get());
    }
}

void ScreenHarness::click(QQuickItem* item, Qt::MouseButton button) {
    if (!item) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    // Placed after the wait: what the last click opened may be laid out during it.
    QPointer<QQuickItem> target(item);
    waitPastDoubleClick();
    if (!target) {
        ADD_FAILURE() << "the item to click went away";
        return;
    }
    clickNow(target->mapToScene({target->width() / 2, target->height() / 2}), button);
}

void ScreenHarness::clickAt(QPointF scenePoint, Qt::MouseButton button) {
    waitPastDoubleClick();
    clickNow(scenePoint, button);
}

void ScreenHarness::waitPastDoubleClick() {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Counted on the wall clock, not in driver time. With an interval of 400 ms and 150 ms gone,
    // it waits 260 ms. Before the first click the timer is invalid and nothing waits.
    if (sinceClick_.isValid() && sinceClick_.elapsed() <= interval) {
        QTest::qWait(int(interval - sinceClick_.elapsed()) + 10);
    }
}

void ScreenHarness::clickNow(QPointF scenePoint, Qt::MouseButton button) {
    QTest::mouseClick(window_.get(), button, {}, scenePoint.toPoint());
    // Started before settling, so the time spent there counts towards the interval.
    sinceClick_.start();
    settle();
}

QImage ScreenHarness::grab() {
    return window_->grabWindow();
}

QStringList ScreenHarness::shoot(const QString& name, QList<int> widths, int height) {
    QStringList written;
    // Without the variable each width is still laid out and checked for names; only the saving is
    // skipped, and the answer is an empty list.
    const QString dir = qEnvironmentVariable("ZUVO_SCREENS_DIR");
    for (const int width : widths) {
        height_ = height;
        resize({width, height});
        settle();
        // Settling may lay out content that changes the implicit height, so it is read and applied
        // a second time. A fixed height does not need this.
        if (height <= 0) {
            resize({width, height});
            settle();
        }
        const QImage image = grab();
        // What a screen reader finds without a name is a fault of the screen at that width.
        if (const QStringList unnamed = unnamedControls(*window_); !unnamed.isEmpty()) {
            recordScreenWarning(QStringLiteral("%1 at %2 shows controls without a name: %3")
                                    .arg(name)
                                    .arg(width)
                                    .arg(unnamed.join(QStringLiteral(", "))));
        }
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString path =
                QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(name).arg(width));
            if (image.save(path)) {
                written.append(path);
            } else {
                recordScreenWarning(QStringLiteral("%1 could not be written").arg(path));
            }
        }
    }
    return written;
}

QStringList ScreenHarness::takeWarnings() {
    // Lets queued work run first, so a warning it raises is part of this take and not of the next.
    QCoreApplication::processEvents();
    return takeScreenWarnings();
}

QQuickItem* ScreenHarness::find(const QString& objectName) const {
    if (!item_) {
        return nullptr;
    }
    if (item_->objectName() == objectName) {
        return item_;
    }
    if (auto* child = item_->findChild<QQuickItem*>(objectName)) {
        return child;
    }
    // Delegates of a Repeater are children of their item, not of the Repeater's QObject tree.
    QList<QQuickItem*> pending = item_->childItems();
    // Goes breadth first, so the nearest of several items with one name wins here, where
    // findItem() would take the first one down a branch.
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == objectName) {
            return next;
        }
        pending.append(next->childItems());
    }
    return nullptr;
}

QQmlEngine& ScreenHarness::engine() {
    return *engine_;
}

QQuickWindow& ScreenHarness::window() {
    return *window_;
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == objectName) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* clippedBy(QQuickItem* item) {
    const QRectF box = item->mapRectToScene(item->boundingRect());
    for (QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        // Both boxes are in scene coordinates, so offsets in between do not matter. An item 110
        // wide at the left edge of a clipping parent 100 wide answers that parent.
        if (a->clip() && !a->mapRectToScene(a->boundingRect()).contains(box)) {
            return a;
        }
    }
    return nullptr;
}

QStringList unnamedControls(QQuickWindow& window) {
    // Every role a person can act on: switches are check boxes to Qt.
    static const QSet<QAccessible::Role> controls{
        QAccessible::Button,         QAccessible::CheckBox,   QAccessible::RadioButton,
        QAccessible::Slider,         QAccessible::SpinBox,    QAccessible::EditableText,
        QAccessible::ComboBox,       QAccessible::PageTab,    QAccessible::Link,
        QAccessible::MenuItem,       QAccessible::ButtonMenu, QAccessible::ButtonDropDown,
        QAccessible::ButtonDropGrid, QAccessible::ListItem,   QAccessible::Dial};
    QStringList unnamed;
    // A lambda cannot name itself, so it is handed itself as `self` in order to recurse.
    const auto walk = [&](auto&& self, QAccessibleInterface* node) -> void {
        // Stops at a hidden node with all that is below it, so controls on a closed page are not
        // reported.
        if (!node || node->state().invisible) {
            return;
        }
        if (controls.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject* o = node->object();
            unnamed << (o && !o->objectName().isEmpty() ? o->objectName()
                        : o                             ? QString(o->metaObject()->className())
                                                        : QStringLiteral("?"));
        }
        for (int i = 0; i < node->childCount(); ++i) {
            self(self, node->child(i));
        }
    };
    walk(walk, QAccessible::queryAccessibleInterface(&window));
    return unnamed;
}

void ScreenTest::TearDown() {
    // Taking the warnings also clears them, so they do not fail the test that runs next.
    const QStringList warnings = harness.takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace zuvo::testing
