/*
 * Sends an accessibility alert for an item's message when the item turns from not shown to shown,
 * or when the message changes while it is shown. An empty message counts as not shown, so clearing
 * it is silent.
 */
#include "zuvo_ui/src/live_region.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTimer>

namespace zuvo::ui {

ZuvoLiveRegionAttached* ZuvoLiveRegion::qmlAttachedProperties(QObject* object) {
    return new ZuvoLiveRegionAttached(object);
}

ZuvoLiveRegionAttached::ZuvoLiveRegionAttached(QObject* parent)
    : QObject(parent), item_(qobject_cast<QQuickItem*>(parent)) {
    if (!item_)
        return;
    const auto check = [this] {
        const bool now = shown();
        if (now && !wasShown_)
            announce();
        wasShown_ = now;
    };
    connect(item_, &QQuickItem::visibleChanged, this, check);
    connect(item_, &QQuickItem::windowChanged, this, check);
    // After the item's own bindings have settled.
    QTimer::singleShot(0, this, check);
}

bool ZuvoLiveRegionAttached::shown() const {
    return item_ && item_->window() && item_->isVisible() && !message_.isEmpty();
}

void ZuvoLiveRegionAttached::setMessage(const QString& message) {
    if (message == message_)
        return;
    message_ = message;
    emit messageChanged();
    // Set before announcing, so that the check still queued by the constructor, or a later
    // visibility signal, does not announce the same message twice.
    wasShown_ = shown();
    if (wasShown_)
        announce();
}

void ZuvoLiveRegionAttached::announce() {
    QAccessibleEvent event(item_.data(), QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    emit announced();
}

} // namespace zuvo::ui
