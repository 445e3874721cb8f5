/*
 * Implements the theme's change handling and the motion curves. Each setter returns early on an
 * equal value and otherwise stores the new one before it emits, so bindings that read the theme
 * during the signal already see it. Colours, shadows and gradients are derived from the palette on
 * each read, so paletteChanged is the one signal they need.
 */
#include "zuvo_tokens/src/theme.h"

#include "zuvo_tokens/src/brand.h"
#include "zuvo_tokens/src/engine_objects.h"

#include <QJSEngine>

namespace zuvo::tokens {

ZuvoTheme::ZuvoTheme(QObject* parent) : QObject(parent) {}

ZuvoTheme* ZuvoTheme::create(QQmlEngine*, QJSEngine* engine) {
    return engineSingleton<ZuvoTheme>(engine, nullptr);
}

void ZuvoTheme::setPalette(ZuvoPalette palette) {
    if (palette == palette_) {
        return;
    }
    palette_ = palette;
    emit paletteChanged();
}

QVariantList ZuvoTheme::palettes() const {
    QVariantList out;
    for (const ZuvoPalette p : ZuvoPalette::all()) {
        out.append(QVariant::fromValue(p));
    }
    return out;
}

void ZuvoTheme::setReducedMotion(bool reduced) {
    if (reduced == reducedMotion_) {
        return;
    }
    reducedMotion_ = reduced;
    emit reducedMotionChanged();
}

QVariant ZuvoTheme::brandColor(const QString& text) const {
    const std::optional<QColor> color = zuvoBrandColor(text);
    return color ? QVariant::fromValue(*color) : QVariant();
}

QColor ZuvoTheme::onBrand(const QColor& color) const {
    return zuvoOnBrand(color);
}

QEasingCurve ZuvoMotion::standard() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // Takes two control points and an end point; the curve starts at (0, 0) by itself and has to
    // end at (1, 1).
    curve.addCubicBezierSegment({0.2, 0.7}, {0.3, 1.0}, {1.0, 1.0});
    return curve;
}

QEasingCurve ZuvoMotion::easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({0.0, 0.0}, {0.58, 1.0}, {1.0, 1.0});
    return curve;
}

int ZuvoMotion::respecting(const ZuvoTheme& theme, int ms) {
    return theme.reducedMotion() ? 0 : ms;
}

} // namespace zuvo::tokens
