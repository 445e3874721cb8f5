/*
 * Draws the decorative items with QPainter: hatch, play triangle, dashed outline, progress ring,
 * progress bar and loading block. Setters store a property and trigger a repaint, directly or
 * through tokens::setPainted. look() turns the properties that shape the picture into bytes, while
 * paint() draws from the same members and the current item size. A new property that paint() reads
 * therefore has to be added to look() too; the size is not part of it.
 */
#include "zuvo_ui/src/display_painters.h"

#include "zuvo_tokens/src/painting.h"

#include <QHashFunctions>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo::ui {

// Covers the same three fields as the defaulted ==, so equal hatches hash equal.
size_t qHash(const ZuvoHatch& hatch, size_t seed) {
    return qHashMulti(seed, hatch.angle, hatch.alpha, hatch.spacing);
}

ZuvoHatchPaint::ZuvoHatchPaint(QQuickItem* parent) : ZuvoLookItem(parent) {}

void ZuvoHatchPaint::setHatch(const ZuvoHatch& hatch) {
    // An equal hatch neither notifies nor repaints, which also keeps a two-way binding from
    // looping.
    if (hatch == hatch_)
        return;
    hatch_ = hatch;
    emit hatchChanged();
    update();
}

QByteArray ZuvoHatchPaint::look() const {
    return tokens::lookOf(hatch_.angle) + tokens::lookOf(hatch_.alpha) +
           tokens::lookOf(hatch_.spacing);
}

void ZuvoHatchPaint::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    // Without a positive spacing the gradient line below would have no length.
    if (w <= 0 || h <= 0 || hatch_.spacing <= 0)
        return;
    const double a = hatch_.angle * std::numbers::pi / 180.0;
    // The angle turns clockwise from straight up, as y grows downwards: 0° gives (0, -1), 90°
    // gives (1, 0), and 120° gives about (0.87, 0.5), right and down.
    const QPointF d(std::sin(a), -std::cos(a));
    const QPointF c(w / 2, h / 2);
    QColor stripe(Qt::white);
    stripe.setAlphaF(float(std::clamp(hatch_.alpha, 0.0, 1.0)));
    QColor clear = stripe;
    clear.setAlphaF(0);
    QLinearGradient gradient(c, c + d * hatch_.spacing);
    gradient.setStops({{0.0, stripe}, {0.5, stripe}, {0.5, clear}, {1.0, clear}});
    // The gradient line covers a single period, 24 px for the placeholder hatch. Repeating it both
    // ways from the centre fills the item out to its corners.
    gradient.setSpread(QGradient::RepeatSpread);
    painter->fillRect(QRectF(0, 0, w, h), gradient);
}

ZuvoPlayGlyph::ZuvoPlayGlyph(QQuickItem* parent) : ZuvoLookItem(parent) {}

void ZuvoPlayGlyph::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    emit colorChanged();
    update();
}

QByteArray ZuvoPlayGlyph::look() const {
    return tokens::lookOf(color_);
}

void ZuvoPlayGlyph::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    QPainterPath triangle;
    // The left edge is inset by 18% of the width: at 50 by 50 the corners are (9, 0), (50, 25) and
    // (9, 50).
    triangle.moveTo(0.18 * w, 0);
    triangle.lineTo(w, h / 2);
    triangle.lineTo(0.18 * w, h);
    triangle.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(triangle, color_);
}

ZuvoDashedOutline::ZuvoDashedOutline(QQuickItem* parent) : ZuvoLookItem(parent) {}

QByteArray ZuvoDashedOutline::look() const {
    // There are no properties to tell two outlines apart, so a constant is enough.
    return "outline";
}

void ZuvoDashedOutline::paint(QPainter* painter) {
    constexpr double stroke = 1.2;
    // Dash lengths are counted in pen widths.
    QPen pen(QColor::fromRgba(0xFFDCD6C8), stroke);
    pen.setDashPattern({5.0 / stroke, 4.0 / stroke});
    // QPen defaults to square caps, which would lengthen each dash by half a pen width at both
    // ends and shrink the 4 px gaps to 2.8 px.
    pen.setCapStyle(Qt::FlatCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A stroke is centred on its path; moving the path in by half the pen keeps the outer half
    // inside the item.
    const double inset = stroke / 2;
    painter->drawRoundedRect(QRectF(inset, inset, width() - stroke, height() - stroke), 15, 15);
}

ZuvoRingPaint::ZuvoRingPaint(QQuickItem* parent) : ZuvoLookItem(parent) {}

void ZuvoRingPaint::setValue(double value) {
    // Clamped before it is stored, so look() and paint() see 0..1 and the arc never exceeds one
    // turn.
    tokens::setPainted(*this, value_, std::clamp(value, 0.0, 1.0), &ZuvoRingPaint::changed);
}
void ZuvoRingPaint::setStroke(double stroke) {
    tokens::setPainted(*this, stroke_, stroke, &ZuvoRingPaint::changed);
}
void ZuvoRingPaint::setTrackColor(const QColor& color) {
    tokens::setPainted(*this, trackColor_, color, &ZuvoRingPaint::changed);
}
void ZuvoRingPaint::setStartColor(const QColor& color) {
    tokens::setPainted(*this, startColor_, color, &ZuvoRingPaint::changed);
}
void ZuvoRingPaint::setEndColor(const QColor& color) {
    tokens::setPainted(*this, endColor_, color, &ZuvoRingPaint::changed);
}

QByteArray ZuvoRingPaint::look() const {
    return tokens::lookOf(value_) + tokens::lookOf(stroke_) + tokens::lookOf(trackColor_) +
           tokens::lookOf(startColor_) + tokens::lookOf(endColor_);
}

void ZuvoRingPaint::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    // The radius runs to the middle of the stroke: side 40 and stroke 4 give 18, so the outer edge
    // lies at 20, just touching the item. A stroke as wide as the side leaves nothing to draw.
    const double r = (side - stroke_) / 2;
    if (r <= 0)
        return;
    const QRectF circle(width() / 2 - r, height() / 2 - r, 2 * r, 2 * r);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(trackColor_, stroke_));
    painter->drawEllipse(circle);
    // At 0 the track stands alone, without even the round caps of an arc.
    if (value_ <= 0)
        return;
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, startColor_);
    gradient.setColorAt(1, endColor_);
    QPen arc(QBrush(gradient), stroke_);
    arc.setCapStyle(Qt::RoundCap);
    // drawArc() counts in sixteenths of a degree: a value of 0.25 gives a span of 1440, from 12
    // o'clock to 9 o'clock.
    painter->setPen(arc);
    // Qt's angles: 90° is 12 o'clock, a positive span runs counter-clockwise.
    painter->drawArc(circle, 90 * 16, int(std::lround(value_ * 360 * 16)));
}

ZuvoBarPaint::ZuvoBarPaint(QQuickItem* parent) : ZuvoLookItem(parent) {}

void ZuvoBarPaint::setValue(double value) {
    tokens::setPainted(*this, value_, std::clamp(value, 0.0, 1.0), &ZuvoBarPaint::changed);
}
void ZuvoBarPaint::setRadius(double radius) {
    tokens::setPainted(*this, radius_, radius, &ZuvoBarPaint::changed);
}
void ZuvoBarPaint::setTrackColor(const QColor& color) {
    tokens::setPainted(*this, trackColor_, color, &ZuvoBarPaint::changed);
}
void ZuvoBarPaint::setGradient(const tokens::ZuvoGradient& gradient) {
    tokens::setPainted(*this, gradient_, gradient, &ZuvoBarPaint::changed);
}
void ZuvoBarPaint::setMirrored(bool mirrored) {
    tokens::setPainted(*this, mirrored_, mirrored, &ZuvoBarPaint::changed);
}

QByteArray ZuvoBarPaint::look() const {
    return tokens::lookOf(value_) + tokens::lookOf(radius_) + tokens::lookOf(trackColor_) +
           (mirrored_ ? "m|" : "n|") + tokens::lookOf(gradient_, mirrored_);
}

void ZuvoBarPaint::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    QPainterPath rounded;
    rounded.addRoundedRect(box, radius_, radius_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(rounded, trackColor_);
    const double filled = value_ * box.width();
    if (filled <= 0)
        return;
    // With width 200 and value 0.25 the fill is 50 wide and starts at 0, or at 150 when mirrored.
    const QRectF part(mirrored_ ? box.width() - filled : 0, 0, filled, box.height());
    QBrush brush = tokens::ZuvoFillBase::brush(gradient_, part.size(), mirrored_);
    // The brush is made for a part that begins at x = 0, so it has to move along with a mirrored
    // fill. setTransform() replaces a transform the brush already has.
    brush.setTransform(QTransform::fromTranslate(part.x(), 0));
    // The fill is a plain rectangle; clipping it to the track's outline gives it the rounded
    // corners, even when it is narrower than the radius.
    painter->setClipPath(rounded);
    painter->fillRect(part, brush);
}

ZuvoShimmerPaint::ZuvoShimmerPaint(QQuickItem* parent) : ZuvoLookItem(parent) {}

void ZuvoShimmerPaint::setValue(double value) {
    // Not clamped, unlike the ring and the bar: a sweep may begin before the block and end past
    // it.
    tokens::setPainted(*this, value_, value, &ZuvoShimmerPaint::changed);
}
void ZuvoShimmerPaint::setSweeping(bool sweeping) {
    tokens::setPainted(*this, sweeping_, sweeping, &ZuvoShimmerPaint::changed);
}
void ZuvoShimmerPaint::setRadius(double radius) {
    tokens::setPainted(*this, radius_, radius, &ZuvoShimmerPaint::changed);
}
void ZuvoShimmerPaint::setMirrored(bool mirrored) {
    tokens::setPainted(*this, mirrored_, mirrored, &ZuvoShimmerPaint::changed);
}

QByteArray ZuvoShimmerPaint::look() const {
    // A sweep changes every frame.
    if (sweeping_) {
        return {};
    }
    // `value` and `mirrored` affect only the sweep, so a flat block leaves them out.
    return tokens::lookOf(radius_);
}

void ZuvoShimmerPaint::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    const QColor base = QColor::fromRgba(0xFFF0ECE2);
    const QColor light = QColor::fromRgba(0xFFF6F3EC);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (!sweeping_) {
        painter->setBrush(base);
    } else {
        // From the start edge to the end edge.
        QLinearGradient gradient(mirrored_ ? QPointF(box.width(), 0) : QPointF(0, 0),
                                 mirrored_ ? QPointF(0, 0) : QPointF(box.width(), 0));
        // QGradient refuses stops outside 0..1, and the band reaches 0.3 to either side: value 0.1
        // puts the stops at 0, 0.1 and 0.4.
        const auto at = [](double t) { return std::clamp(t, 0.0, 1.0); };
        gradient.setStops(
            {{at(value_ - 0.3), base}, {at(value_), light}, {at(value_ + 0.3), base}});
        painter->setBrush(gradient);
    }
    painter->drawRoundedRect(box, radius_, radius_);
}

} // namespace zuvo::ui
