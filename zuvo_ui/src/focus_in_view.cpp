/*
 * Scrolls the flickables around an item, and does so for the focused item of a window when the
 * last input was a key. The window's event filter records whether a press or a key came last, and
 * focusMoved() reads that record when the active focus item changes, then queues the scroll. The
 * item follows its own scene changes, so moving it to another window moves the filter and the
 * connection along.
 */
#include "zuvo_ui/src/focus_in_view.h"

#include <QEvent>
#include <QQuickWindow>

#include <algorithm>

namespace zuvo::ui {

namespace {

// The start of a view of `view` long over content from `origin` to `origin + length` that shows
// `from`..`to` (already with its margin), moved as little as possible from `at`.
qreal reveal(qreal at, qreal view, qreal origin, qreal length, qreal from, qreal to) {
    // Content that fits needs no scrolling, and past this point the clamp's upper bound lies above
    // its lower one, as std::clamp requires.
    if (length <= view) {
        return at;
    }
    qreal next = at;
    // With a view of 100 at 0, a range of 150 to 190 gives 190 - 100 = 90, which brings its end to
    // the view's end. A range longer than the view is aligned by its start instead.
    if (to - from > view || from < at) {
        next = from;
    } else if (to > at + view) {
        next = to - view;
    }
    return std::clamp(next, origin, origin + length - view);
}

} // namespace

void scrollIntoView(QQuickItem* item, qreal margin) {
    if (!item) {
        return;
    }
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = p->property("contentItem").value<QQuickItem*>();
        if (!content) {
            continue;
        }
        // Mapped afresh for each flickable, because scrolling an inner one has already moved the
        // item within the outer ones.
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal y =
            reveal(p->property("contentY").toReal(), p->height(), p->property("originY").toReal(),
                   p->property("contentHeight").toReal(), r.top() - margin, r.bottom() + margin);
        const qreal x =
            reveal(p->property("contentX").toReal(), p->width(), p->property("originX").toReal(),
                   p->property("contentWidth").toReal(), r.left() - margin, r.right() + margin);
        p->setProperty("contentY", y);
        p->setProperty("contentX", x);
    }
}

WindowFocusInView::WindowFocusInView(QQuickItem* parent) : QQuickItem(parent) {}

WindowFocusInView::~WindowFocusInView() {
    watch(nullptr);
}

void WindowFocusInView::setMargin(qreal margin) {
    if (margin != margin_) {
        margin_ = margin;
        emit marginChanged();
    }
}

void WindowFocusInView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        watch(value.window);
    }
    QQuickItem::itemChange(change, value);
}

void WindowFocusInView::watch(QQuickWindow* window) {
    if (window_ == window) {
        return;
    }
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(moved_);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        moved_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                         &WindowFocusInView::focusMoved);
    }
}

bool WindowFocusInView::eventFilter(QObject* watched, QEvent* event) {
    // Only takes note of the input and passes every event on. The filter runs before the window
    // handles the event, so the record is up to date when that event moves the focus.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        pointer_ = true;
        break;
    case QEvent::KeyPress:
        pointer_ = false;
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

void WindowFocusInView::focusMoved() {
    if (pointer_ || !window_) {
        return;
    }
    // Once the focused control's layout has settled (a page may still be placing it).
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because a press may have come, or the window gone, since the call was
            // queued. The focus item is read only now, so after several quick moves the last one
            // counts.
            if (window_ && !pointer_) {
                scrollIntoView(window_->activeFocusItem(), margin_);
            }
        },
        Qt::QueuedConnection);
}

} // namespace zuvo::ui
