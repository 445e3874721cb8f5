/*
 * Draws an item through its paint() into an image and hands that to the scene graph as a node. The
 * lookOf functions turn values into text, which joins the class name, size and pixel ratio to form
 * the key under which sharedImage is asked for the image. A change of size or pixel ratio asks for
 * a new drawing; subclasses must call update() when their look changes.
 */
#include "zuvo_tokens/src/look_item.h"

#include "zuvo_tokens/src/shared_images.h"

#include <QColor>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace zuvo::tokens {

QByteArray lookOf(double value) {
    // The closing bar keeps neighbours apart: without it 1 then 23 would read like 12 then 3.
    // Twelve digits drop rounding noise, so 0.1 + 0.2 and 0.3 give the same text.
    return QByteArray::number(value, 'g', 12) + '|';
}

QByteArray lookOf(const QColor& color) {
    return QByteArray::number(color.rgba()) + '|';
}

QByteArray lookOf(const ZuvoGradient& g, bool mirrored) {
    QByteArray out = g.radial ? "r" : "l";
    out += g.repeat ? 'r' : 'p';
    // Mirroring counts only for a directional gradient, so others keep one key in both layout
    // directions.
    out += mirrored && g.directional ? "m|" : "n|";
    for (const double v :
         {g.begin.x(), g.begin.y(), g.end.x(), g.end.y(), g.center.x(), g.center.y(), g.radius}) {
        out += lookOf(v);
    }
    for (const ZuvoGradient::Stop& s : g.stops) {
        out += lookOf(s.position) + lookOf(s.color);
    }
    return out;
}

ZuvoLookItem::ZuvoLookItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void ZuvoLookItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the node and its image.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void ZuvoLookItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
    unseen_.changed(this, change);
}

QSGNode* ZuvoLookItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (unseen_.putOff(this)) {
        return old;
    }
    const QSizeF box = size();
    if (box.width() <= 0 || box.height() <= 0) {
        delete old;
        return nullptr;
    }
    const double dpr = window()->effectiveDevicePixelRatio();
    const auto draw = [&] {
        // Texel counts round up: 10.5 units at ratio 1.5 need 15.75 texels and get 16. The
        // unrounded size goes to ninePatchNode below.
        QImage image(int(std::ceil(box.width() * dpr)), int(std::ceil(box.height() * dpr)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter);
        return image;
    };
    const QByteArray look = this->look();
    const QImage image = look.isEmpty() ? draw()
                                        : sharedImage(QByteArray(metaObject()->className()) + '|' +
                                                          lookOf(box.width()) +
                                                          lookOf(box.height()) + lookOf(dpr) + look,
                                                      draw);
    delete old;
    return ninePatchNode(window(), image, QRectF(QPointF(0, 0), box), dpr, {}, {}, box * dpr);
}

} // namespace zuvo::tokens
