/*
 * Holds Tab and Escape within a region of items while the trap is visible in a window, and hands
 * the focus back afterwards. Visibility and window changes lead to update(), which activates or
 * deactivates the trap; activation joins a list shared by all traps and installs an
 * application-wide event filter. That filter acts only for the trap at the end of the list, moving
 * the focus among the region's tab stops or emitting escaped(). While inactive, the trap remembers
 * the last focus outside its region, so that it knows where to return it.
 */
#include "zuvo_ui/src/focus_trap.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

namespace zuvo::ui {

namespace {

// The traps shown, in the order they were shown: the last one holds the keys.
QList<QPointer<ZuvoFocusTrap>>& shownTraps() {
    static QList<QPointer<ZuvoFocusTrap>> traps;
    return traps;
}

bool within(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i == ancestor)
            return true;
    return false;
}

// The item of the popup that holds `item`, if any.
QQuickItem* enclosingPopup(QQuickItem* item) {
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (i->inherits("QQuickPopupItem"))
            return i;
    return nullptr;
}

// Walks the children depth first, each parent before its own children, and leaves out `item`
// itself. A hidden or disabled child drops its whole subtree. The search goes on below a stop, so
// one stop can lie inside another.
void collectTabStops(QQuickItem* item, QList<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab())
            out.append(child);
        collectTabStops(child, out);
    }
}

bool usable(const QQuickItem* item) {
    return item && item->window() && item->isVisible() && item->isEnabled();
}

} // namespace

ZuvoFocusTrap::ZuvoFocusTrap(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, false);
}

ZuvoFocusTrap::~ZuvoFocusTrap() {
    // A trap destroyed while shown still leaves the shared list and returns the focus.
    if (active_)
        deactivate();
}

void ZuvoFocusTrap::setScope(QQuickItem* scope) {
    if (scope_ == scope)
        return;
    scope_ = scope;
    emit scopeChanged();
}

void ZuvoFocusTrap::setInitialFocus(QQuickItem* item) {
    if (initialFocus_ == item)
        return;
    initialFocus_ = item;
    emit initialFocusChanged();
}

// Worked out at each call rather than stored, so a changed scope or parent counts at once. The
// enclosing popup's item wins over the scope, which brings in controls of the popup that lie
// outside the scope.
QQuickItem* ZuvoFocusTrap::region() const {
    QQuickItem* area = scope_ ? scope_.data() : parentItem();
    if (QQuickItem* popup = enclosingPopup(area))
        return popup;
    return area;
}

bool ZuvoFocusTrap::inside(const QQuickItem* item) const {
    const QQuickItem* area = region();
    return area && within(area, item);
}

QList<QQuickItem*> ZuvoFocusTrap::tabStops() const {
    QList<QQuickItem*> stops;
    if (QQuickItem* area = region())
        collectTabStops(area, stops);
    return stops;
}

void ZuvoFocusTrap::componentComplete() {
    QQuickItem::componentComplete();
    // itemChange() holds update() back until the component is complete, so a trap that starts out
    // visible is activated from here, when its declared properties have been set.
    watchWindow(window());
    update();
}

void ZuvoFocusTrap::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        watchWindow(value.window);
    if ((change == ItemSceneChange || change == ItemVisibleHasChanged) && isComponentComplete())
        update();
}

void ZuvoFocusTrap::watchWindow(QQuickWindow* window) {
    if (window_ == window)
        return;
    disconnect(focusWatch_);
    window_ = window;
    if (window_)
        focusWatch_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                              &ZuvoFocusTrap::focusChanged);
}

void ZuvoFocusTrap::focusChanged() {
    QQuickItem* focus = window_ ? window_->activeFocusItem() : nullptr;
    // Recorded only while inactive: once the trap is active, a focus that strays outside must not
    // replace the control to return to.
    if (!active_ && focus && !inside(focus))
        lastOutside_ = focus;
}

void ZuvoFocusTrap::update() {
    const bool shown = window_ && isVisible();
    if (shown && !active_)
        activate();
    else if (!shown && active_)
        deactivate();
}

void ZuvoFocusTrap::activate() {
    active_ = true;
    QQuickItem* focus = window_->activeFocusItem();
    // The focus may already have moved inside by the time the trap becomes active; the last item
    // seen outside then serves as the opener.
    opener_ = focus && !inside(focus) ? focus : lastOutside_.data();
    shownTraps().removeAll(nullptr);
    shownTraps().append(this);
    // Installed on the application because shortcut checks go to the focused item, which a filter
    // on the window alone would not see.
    QCoreApplication::instance()->installEventFilter(this);
    // After the popup that shows the trap has settled its own focus.
    QTimer::singleShot(0, this, [this] {
        if (active_)
            focusFirst();
    });
    emit activeChanged();
}

void ZuvoFocusTrap::deactivate() {
    active_ = false;
    shownTraps().removeAll(this);
    QCoreApplication::instance()->removeEventFilter(this);
    // Back to the opener once the closing popup has put the focus somewhere, unless a
    // control outside took it on purpose.
    QPointer<QQuickItem> opener = opener_;
    opener_.clear();
    if (opener) {
        QPointer<ZuvoFocusTrap> self(this);
        // The opener is the timer's context, so nothing runs if it is destroyed first. The trap
        // may itself be gone by then, hence the guarded `self`.
        QTimer::singleShot(0, opener.data(), [opener, self] {
            if (!usable(opener))
                return;
            QQuickItem* focus = opener->window()->activeFocusItem();
            // Focus on an item that does not take Tab, or still inside the trap's region, does not
            // count as taken on purpose, so the opener gets it back.
            const bool elsewhere = focus && focus != opener && focus->activeFocusOnTab() &&
                                   !(self && self->inside(focus));
            if (!elsewhere)
                opener->forceActiveFocus(Qt::PopupFocusReason);
        });
    }
    emit activeChanged();
}

void ZuvoFocusTrap::focusFirst() {
    QQuickItem* target = nullptr;
    if (usable(initialFocus_)) {
        // A control made of parts takes the focus on its first part that takes Tab.
        target = initialFocus_;
        if (!target->activeFocusOnTab()) {
            QList<QQuickItem*> parts;
            collectTabStops(target, parts);
            target = parts.isEmpty() ? nullptr : parts.first();
        }
    }
    if (!target) {
        const QList<QQuickItem*> stops = tabStops();
        target = stops.isEmpty() ? nullptr : stops.first();
    }
    if (target)
        target->forceActiveFocus(Qt::PopupFocusReason);
}

void ZuvoFocusTrap::moveFocus(bool forward) {
    const QList<QQuickItem*> stops = tabStops();
    if (stops.isEmpty())
        return;
    QQuickItem* focus = window_->activeFocusItem();
    // Stays -1 when the focus is on no stop. Parents precede their children in the list, so the
    // last match is the deepest.
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (within(stops[i], focus))
            at = i; // the innermost stop that holds the focus
    const qsizetype n = stops.size();
    // Going back adds n - 1 instead of subtracting 1, which keeps the index from turning negative:
    // with 3 stops, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 0. With no current
    // stop, forward starts at the first and back at the last.
    const qsizetype next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    stops[next]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool ZuvoFocusTrap::holdsKeys() const {
    if (!active_ || shownTraps().isEmpty() || shownTraps().last() != this)
        return false;
    QQuickItem* focus = window_ ? window_->activeFocusItem() : nullptr;
    // Another popup with the focus (a field's menu, a sheet over this one) keeps its keys.
    return !focus || inside(focus) || !enclosingPopup(focus);
}

bool ZuvoFocusTrap::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    // A key press reaches the window first; a shortcut check goes to the focused item.
    const auto* item = qobject_cast<const QQuickItem*>(watched);
    const bool ours = watched == window_.data() ||
                      (type == QEvent::ShortcutOverride && item && item->window() == window_);
    if (!ours || !holdsKeys())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain =
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool tab = plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
    const bool escape = key->key() == Qt::Key_Escape;
    if (!tab && !escape)
        return false;
    event->accept();
    // Accepting the override makes Qt deliver the key as an ordinary press, which comes through
    // this filter again and does the work below.
    if (type == QEvent::ShortcutOverride)
        return true; // no shortcut takes these keys while the trap holds them
    // Backtab and Tab with Shift both go backwards.
    if (tab)
        moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    else if (!key->isAutoRepeat())
        emit escaped();
    return true;
}

} // namespace zuvo::ui
