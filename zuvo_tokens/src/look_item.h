#pragma once

#include "zuvo_tokens/src/effects.h"
#include "zuvo_tokens/src/shared_images.h"

#include <QByteArray>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace zuvo::tokens {

// An item painted into an image that every item of the same size and look shares, in place
// of an image of its own. `look()` names all that `paint()` draws from besides the size;
// an empty look is drawn for this item alone (a look that changes every frame).
class ZuvoLookItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ZuvoLookItem(QQuickItem* parent = nullptr);

    virtual QByteArray look() const = 0;
    // Paints the item at its size, antialiased.
    virtual void paint(QPainter* painter) = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    LookHistory history_;
    UnseenDrawing unseen_;
};

// Stores `value` in `field` of `item`; where that changes it, the item repaints and emits
// `changed`. The setters of painted items are this one line.
template <class Item, class T>
void setPainted(Item& item, T& field, const T& value, void (Item::*changed)()) {
    if (field == value) {
        return;
    }
    field = value;
    item.update();
    (item.*changed)();
}

// Pieces of a look.
QByteArray lookOf(double value);
QByteArray lookOf(const QColor& color);
// A gradient as drawn: a directional one differs when `mirrored`.
QByteArray lookOf(const ZuvoGradient& gradient, bool mirrored);

} // namespace zuvo::tokens
