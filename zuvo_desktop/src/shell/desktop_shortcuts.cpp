/*
 * Binds the window's keys to navigation and focus. Entering a window installs an event filter and
 * creates one Quick shortcut per key; leaving it undoes both. Shortcut actions end in a signal, a
 * focus change or go(), which hands a location to the router. The router's location changes flow
 * back into the history that the back and forward keys read.
 */
#include "zuvo_desktop/src/shell/desktop_shortcuts.h"

#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/shell/shell_destination.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zuvo::desktop {

bool isTextField(const QQuickItem* item) {
    if (!item || !(item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))) {
        return false;
    }
    // A read-only field can hold the focus but takes no typing, so "/" still works there and the
    // page search skips it.
    return !item->property("readOnly").toBool();
}

DesktopShortcuts::DesktopShortcuts(QQuickItem* parent) : QQuickItem(parent) {}

DesktopShortcuts::~DesktopShortcuts() {
    detach();
}

void DesktopShortcuts::setRouter(DesktopRouter* router) {
    if (router == router_) {
        return;
    }
    // Without this the previous router's moves would still be recorded.
    QObject::disconnect(routerConnection_);
    router_ = router;
    if (router_) {
        routerConnection_ =
            connect(router_, &Navigation::locationChanged, this, &DesktopShortcuts::recordLocation);
        // The signal reports later changes only, so the location the router already has is
        // recorded by hand.
        recordLocation();
    }
    emit routerChanged();
}

void DesktopShortcuts::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    // Shortcuts that exist get the flag here; those made by a later attach() take it from
    // `active_` at creation.
    for (const auto& s : shortcuts_) {
        if (s) {
            s->setProperty("enabled", active_);
        }
    }
    emit activeChanged();
}

void DesktopShortcuts::itemChange(ItemChange change, const ItemChangeData& data) {
    // The window is null when the item leaves its scene. Detaching first takes the filter off the
    // old window while `window_` still points to it.
    if (change == ItemSceneChange) {
        detach();
        attach(data.window);
    }
    QQuickItem::itemChange(change, data);
}

ShortcutRelay::ShortcutRelay(std::function<void()> run, QObject* parent)
    : QObject(parent), run_(std::move(run)) {}

void ShortcutRelay::fire() {
    run_();
}

void DesktopShortcuts::attach(QQuickWindow* window) {
    window_ = window;
    QQmlEngine* engine = qmlEngine(this);
    // An item created outside QML has no engine and gets neither filter nor shortcuts. `window_`
    // is set by then, so focusPageSearch() can still be called directly.
    if (!window || !engine) {
        return;
    }
    window->installEventFilter(this);
    // Quick's own shortcuts: a QShortcut on a Quick window never matches under QApplication,
    // whose matcher looks for an active widget window.
    QQmlComponent component(engine);
    component.setData("import QtQuick\nShortcut { context: Qt.WindowShortcut }",
                      QUrl(QStringLiteral("qrc:/zuvo/desktop/WindowShortcut.qml")));
    const auto bind = [&](QKeySequence keys, std::function<void()> action) {
        QObject* shortcut = component.createWithInitialProperties(
            {{QStringLiteral("sequence"), keys.toString(QKeySequence::PortableText)},
             {QStringLiteral("enabled"), active_}});
        if (!shortcut) {
            qWarning("shortcuts: %s", qPrintable(component.errorString()));
            return;
        }
        shortcut->setParent(this);
        // The string-based connect below needs a slot and cannot take a lambda, so the relay
        // carries the action. As a child of the shortcut it is deleted with it.
        auto* relay = new ShortcutRelay(std::move(action), shortcut);
        connect(shortcut, SIGNAL(activated()), relay, SLOT(fire()));
        shortcuts_.append(shortcut);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { emit searchRequested(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] { openAppearance(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { focusPageSearch(); });
    bind(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { historyBack(); });
    bind(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { historyForward(); });
    // Digits count from one and destinations from zero: Ctrl+1 runs jumpTo(0) and Ctrl+9
    // jumpTo(8). A digit beyond the last destination is ignored by jumpTo().
    for (int i = 0; i < 9; ++i) {
        bind(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), [this, i] { jumpTo(i); });
    }
}

void DesktopShortcuts::detach() {
    if (window_) {
        window_->removeEventFilter(this);
    }
    for (const auto& s : shortcuts_) {
        // A shortcut that is already gone reads as null here, and deleting null does nothing.
        delete s.data();
    }
    shortcuts_.clear();
    window_ = nullptr;
}

bool DesktopShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (!active_ || watched != window_) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // A text field would take Ctrl+K as delete-to-end-of-line; the search wins.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_K && key->modifiers() == Qt::ControlModifier) {
            // Accepting the override would send the key to the field. Left ignored, and kept from
            // the field by returning true, it goes on to shortcut matching.
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Some layouts need Shift to type "/", and the keypad's slash carries its own modifier, so
        // neither may block the match. Ctrl, Alt and Meta still do.
        const auto mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (key->key() == Qt::Key_Slash && mods == Qt::NoModifier && !typing() &&
            !focusTakesKeysFirst()) {
            focusPageSearch();
            return true;
        }
    }
    return false;
}

void DesktopShortcuts::recordLocation() {
    if (router_) {
        history_.record(router_->location());
    }
}

// No location or no router makes this a no-op, so callers pass on what they have without checking.
void DesktopShortcuts::go(const std::optional<QString>& location) {
    if (location && router_) {
        router_->go(*location);
    }
}

void DesktopShortcuts::jumpTo(int destination) {
    if (destination >= 0 && destination < ZuvoShellDestination::count) {
        go(ZuvoShellDestination(static_cast<ZuvoShellDestination::Value>(destination)).route());
    }
}

void DesktopShortcuts::openAppearance() {
    go(QStringLiteral("/settings/appearance"));
}

void DesktopShortcuts::historyBack() {
    go(history_.back());
}

void DesktopShortcuts::historyForward() {
    go(history_.forward());
}

bool DesktopShortcuts::typing() const {
    return window_ && isTextField(window_->activeFocusItem());
}

bool DesktopShortcuts::focusTakesKeysFirst() const {
    const QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    // An item without this property yields an invalid variant, which reads as false.
    return focused && focused->property("takesKeysFirst").toBool();
}

void DesktopShortcuts::focusPageSearch() {
    if (!window_ || typing()) {
        return;
    }
    // The focus chain lists the window's focusable items depth first.
    QQuickItem* start = window_->contentItem();
    QQuickItem* item = start->nextItemInFocusChain(true);
    QQuickItem* const first = item;
    // The focus chain is a ring. The walk ends when it is back at the content item or at the first
    // item, or when an item names itself as next; the guard bounds a ring that closes anywhere
    // else.
    for (int guard = 0; item && item != start && guard < 10000; ++guard) {
        if (isTextField(item) && item->isVisible() && item->isEnabled()) {
            item->forceActiveFocus(Qt::ShortcutFocusReason);
            return;
        }
        QQuickItem* next = item->nextItemInFocusChain(true);
        if (next == item || next == first) {
            break;
        }
        item = next;
    }
}

} // namespace zuvo::desktop
