#include "zuvo_ui/src/live_region.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTimer>

namespace zuvo::ui {

ZuvoLiveRegionAttached* ZuvoLiveRegion::qmlAttachedProperties(QObject* object) {
    return new ZuvoLiveRegionAttached(object);
}

ZuvoLiveRegionAttached::ZuvoLiveRegionAttached(QObject* parent)
    : QObject(parent), _item(qobject_cast<QQuickItem*>(parent)) {
    if (!_item)
        return;
    const auto check = [this] {
        const bool now = shown();
        if (now && !_wasShown)
            announce();
        _wasShown = now;
    };
    connect(_item, &QQuickItem::visibleChanged, this, check);
    connect(_item, &QQuickItem::windowChanged, this, check);
    // After the item's own bindings have settled.
    QTimer::singleShot(0, this, check);
}

bool ZuvoLiveRegionAttached::shown() const {
    return _item && _item->window() && _item->isVisible() && !_message.isEmpty();
}

void ZuvoLiveRegionAttached::setMessage(const QString& message) {
    if (message == _message)
        return;
    _message = message;
    emit messageChanged();
    _wasShown = shown();
    if (_wasShown)
        announce();
}

void ZuvoLiveRegionAttached::announce() {
    QAccessibleEvent event(_item.data(), QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    emit announced();
}

} // namespace zuvo::ui
