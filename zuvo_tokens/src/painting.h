#pragma once

#include "zuvo_tokens/src/effects.h"
#include "zuvo_tokens/src/look_item.h"
#include "zuvo_tokens/src/shared_images.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zuvo::tokens {

// A box shadow of a rounded rectangle the size of the item, drawn past the item's bounds
// (offset and blur), under whatever comes after it. A box longer than its corners and blur
// need is drawn from the shadow of a shorter one, its middle stretched, so boxes of one
// radius and shadow share one small texture.
class ZuvoShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuvo::tokens::ZuvoBoxShadow shadow READ shadow WRITE setShadow NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)

public:
    explicit ZuvoShadow(QQuickItem* parent = nullptr);

    ZuvoBoxShadow shadow() const { return shadow_; }
    void setShadow(const ZuvoBoxShadow& shadow);
    double radius() const { return radius_; }
    void setRadius(double radius);

    // The shadow of a w × h box, and where its top-left corner lies relative to the box.
    static QImage render(QSizeF box, double radius, const ZuvoBoxShadow& shadow, QPointF* origin);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    ZuvoBoxShadow shadow_;
    double radius_ = 0;
    bool dirty_ = true;
    LookHistory history_;
    UnseenDrawing unseen_;
};

// A rounded box filled with a colour or a gradient token, with an optional border. A
// directional gradient runs from the start edge, so it is mirrored where the layout is
// (ZuvoFill binds `mirrored` to the item's layout mirroring). A plain colour is drawn from a
// small texture of its corners shared by every box of the same look; a gradient from one
// texture per size and look.
class ZuvoFillBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient gradient READ gradient WRITE setGradient NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY changed)

public:
    explicit ZuvoFillBase(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    ZuvoGradient gradient() const { return gradient_; }
    void setGradient(const ZuvoGradient& gradient);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    // The brush of `gradient` over a box of `size`.
    static QBrush brush(const ZuvoGradient& gradient, QSizeF size, bool mirrored);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // The box drawn into a texture of `shape` logical pixels.
    void paintShape(QPainter* painter, QSizeF shape, double radius, const QBrush& fill) const;

    QColor color_ = Qt::transparent;
    ZuvoGradient gradient_;
    QColor borderColor_ = Qt::transparent;
    double borderWidth_ = 0;
    double radius_ = 0;
    bool mirrored_ = false;
    LookHistory history_;
    UnseenDrawing unseen_;
};

// The brand mark: four rounded bars on a 512-unit grid, centred in the item's square.
class ZuvoMark : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)

public:
    explicit ZuvoMark(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double size() const { return size_; }
    void setSize(double size);

    static void paintMark(QPainter* painter, QSizeF box, const QColor& color);
    QByteArray look() const override;
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor color_ = QColor::fromRgba(0xFF101D31);
    double size_ = 20;
};

} // namespace zuvo::tokens
