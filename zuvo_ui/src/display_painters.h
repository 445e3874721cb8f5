#pragma once

#include "zuvo_tokens/src/effects.h"
#include "zuvo_tokens/src/look_item.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

// Diagonal stripes of translucent white over a placeholder.
class ZuvoHatch {
    Q_GADGET
    QML_VALUE_TYPE(zuvoHatch)
    // Degrees; the stripes run across the direction (sin a, −cos a).
    Q_PROPERTY(double angle MEMBER angle CONSTANT)
    // Of the white stripes, 0..1.
    Q_PROPERTY(double alpha MEMBER alpha CONSTANT)
    // Length of one stripe period in logical pixels.
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)

public:
    double angle = 0;
    double alpha = 0;
    double spacing = 0;

    static ZuvoHatch placeholder() { return {120, 0.05, 24}; }
    static ZuvoHatch soft() { return {125, 0.03, 30}; }

    friend bool operator==(const ZuvoHatch&, const ZuvoHatch&) = default;
};

size_t qHash(const ZuvoHatch& hatch, size_t seed = 0);

// The two hatches in use.
class ZuvoHatches : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(zuvo::ui::ZuvoHatch placeholder READ placeholder CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoHatch soft READ soft CONSTANT)

public:
    using QObject::QObject;
    static ZuvoHatch placeholder() { return ZuvoHatch::placeholder(); }
    static ZuvoHatch soft() { return ZuvoHatch::soft(); }
};

// Paints a hatch over the whole item: a repeating linear gradient, half stripe, half clear.
class ZuvoHatchPaint : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuvo::ui::ZuvoHatch hatch READ hatch WRITE setHatch NOTIFY hatchChanged)

public:
    explicit ZuvoHatchPaint(QQuickItem* parent = nullptr);
    ZuvoHatch hatch() const { return hatch_; }
    void setHatch(const ZuvoHatch& hatch);
    QByteArray look() const override;
    void paint(QPainter* painter) override;

signals:
    void hatchChanged();

private:
    ZuvoHatch hatch_ = ZuvoHatch::placeholder();
};

// The play triangle of a disc, never mirrored.
class ZuvoPlayGlyph : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ZuvoPlayGlyph(QQuickItem* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QByteArray look() const override;
    void paint(QPainter* painter) override;

signals:
    void colorChanged();

private:
    QColor color_;
};

// Dashed rounded outline of the empty-state panel: 5 px dashes, 4 px gaps, 1.2 px wide.
class ZuvoDashedOutline : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZuvoDashedOutline(QQuickItem* parent = nullptr);
    QByteArray look() const override;
    void paint(QPainter* painter) override;
};

// The progress ring's track and arc: the arc starts at 12 o'clock and runs counter-clockwise,
// with a left-to-right gradient across the painted area. Never mirrored.
class ZuvoRingPaint : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(double stroke READ stroke WRITE setStroke NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)

public:
    explicit ZuvoRingPaint(QQuickItem* parent = nullptr);
    double value() const { return value_; }
    void setValue(double value);
    double stroke() const { return stroke_; }
    void setStroke(double stroke);
    QColor trackColor() const { return trackColor_; }
    void setTrackColor(const QColor& color);
    QColor startColor() const { return startColor_; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return endColor_; }
    void setEndColor(const QColor& color);
    QByteArray look() const override;
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double value_ = 0;
    double stroke_ = 4;
    QColor trackColor_;
    QColor startColor_;
    QColor endColor_;
};

// The progress bar: a rounded track with a gradient fill of `value` of its width, from the
// start edge (the right one when mirrored).
class ZuvoBarPaint : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(zuvo::tokens::ZuvoGradient gradient READ gradient WRITE setGradient NOTIFY changed)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY changed)

public:
    explicit ZuvoBarPaint(QQuickItem* parent = nullptr);
    double value() const { return value_; }
    void setValue(double value);
    double radius() const { return radius_; }
    void setRadius(double radius);
    QColor trackColor() const { return trackColor_; }
    void setTrackColor(const QColor& color);
    tokens::ZuvoGradient gradient() const { return gradient_; }
    void setGradient(const tokens::ZuvoGradient& gradient);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);
    QByteArray look() const override;
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double value_ = 0;
    double radius_ = 6;
    QColor trackColor_;
    tokens::ZuvoGradient gradient_;
    bool mirrored_ = false;
};

// A loading block: flat, or with a light band at `value` (0..1) from the start edge while
// `sweeping`.
class ZuvoShimmerPaint : public zuvo::tokens::ZuvoLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(bool sweeping READ sweeping WRITE setSweeping NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY changed)

public:
    explicit ZuvoShimmerPaint(QQuickItem* parent = nullptr);
    double value() const { return value_; }
    void setValue(double value);
    bool sweeping() const { return sweeping_; }
    void setSweeping(bool sweeping);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);
    QByteArray look() const override;
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double value_ = 0;
    bool sweeping_ = false;
    double radius_ = 0;
    bool mirrored_ = false;
};

} // namespace zuvo::ui

Q_DECLARE_METATYPE(zuvo::ui::ZuvoHatch)
