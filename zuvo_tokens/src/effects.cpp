/*
 * Builds shadow and gradient values afresh on each call, from fixed numbers and the colours held
 * in ZuvoShadows and ZuvoGradients. Nothing is cached, so a changed primary or palette shows in
 * the next value asked for. The shadows go through one helper that sets the alpha, and the evenly
 * spaced gradients get their stops from ZuvoGradient::even.
 */
#include "zuvo_tokens/src/effects.h"

#include <QHash>

#include <algorithm>

namespace zuvo::tokens {
namespace {

ZuvoBoxShadow shadow(QColor color, double alpha, double dy, double blur) {
    // Replaces the colour's own alpha instead of scaling it, so a translucent primary still glows
    // at the token's strength.
    color.setAlphaF(float(alpha));
    return ZuvoBoxShadow{color, 0, dy, blur};
}

QColor neutralBase() {
    return ZuvoNeutral::shadowBase();
}

ZuvoGradient linear(QPointF begin, QPointF end, const QList<QColor>& colors) {
    ZuvoGradient g;
    g.begin = begin;
    g.end = end;
    g.stops = ZuvoGradient::even(colors);
    return g;
}

} // namespace

ZuvoBoxShadow ZuvoShadows::card() const {
    return shadow(neutralBase(), 0.04, 6, 18);
}
ZuvoBoxShadow ZuvoShadows::cardRaised() const {
    return shadow(neutralBase(), 0.05, 6, 18);
}
ZuvoBoxShadow ZuvoShadows::liftHover() const {
    return shadow(neutralBase(), 0.16, 16, 34);
}
ZuvoBoxShadow ZuvoShadows::panel() const {
    return shadow(neutralBase(), 0.06, 8, 22);
}
ZuvoBoxShadow ZuvoShadows::stickyAside() const {
    return shadow(neutralBase(), 0.09, 12, 30);
}
ZuvoBoxShadow ZuvoShadows::player() const {
    return shadow(QColor::fromRgba(0xFF101D31), 0.3, 16, 40);
}
ZuvoBoxShadow ZuvoShadows::mediaDisc() const {
    return shadow(Qt::black, 0.3, 8, 22);
}
ZuvoBoxShadow ZuvoShadows::primaryGlowSm() const {
    return shadow(primary, 0.32, 6, 16);
}
ZuvoBoxShadow ZuvoShadows::primaryGlowMd() const {
    return shadow(primary, 0.35, 8, 20);
}
ZuvoBoxShadow ZuvoShadows::primaryGlowLg() const {
    return shadow(primary, 0.5, 12, 34);
}

ZuvoBoxShadow ZuvoShadows::glowPulse(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    // The glow fades as it spreads: t = 0 gives alpha 0.35 with no blur, t = 0.5 gives 0.175 with
    // blur 3.5, and t = 1 is fully transparent, which isNone() reports.
    ZuvoBoxShadow s = shadow(ZuvoNeutral::danger(), (1 - t) * 0.35, 0, 7 * t);
    return s;
}

ZuvoShadows ZuvoShadows::lerp(const ZuvoShadows& other, double t) const {
    return ZuvoShadows{lerpColor(primary, other.primary, t)};
}

size_t qHash(const ZuvoShadows& shadows, size_t seed) {
    // Hashes 8-bit channels, so primaries that differ by less than that share a hash and
    // operator== tells them apart.
    return ::qHash(uint(shadows.primary.rgba()), seed);
}

QVariantList ZuvoGradient::colorList() const {
    QVariantList out;
    for (const Stop& s : stops) {
        out.append(s.color);
    }
    return out;
}

QList<ZuvoGradient::Stop> ZuvoGradient::even(const QList<QColor>& colors) {
    QList<Stop> out;
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Three colours land at 0, 0.5 and 1. A single colour sits at 0, which also avoids
        // dividing by zero; an empty list gives a gradient that isNone().
        out.append({n > 1 ? double(i) / double(n - 1) : 0.0, colors[i]});
    }
    return out;
}

ZuvoGradient ZuvoGradients::primaryAction() const {
    return linear({-1, -1}, {1, 1}, {colors.primary, colors.primaryDark});
}

ZuvoGradient ZuvoGradients::darkHero() const {
    // The ends lie inside the box: y from -0.6 to 0.6 in a box 100 high runs from 20 to 80.
    return linear({-1, -0.6}, {1, 0.6}, {colors.navy, colors.navyLight});
}

ZuvoGradient ZuvoGradients::progressFill() const {
    // From the start edge to the end edge: left to right, mirrored in a right-to-left layout.
    ZuvoGradient g = linear({-1, 0}, {1, 0}, {colors.primary, colors.primaryDark});
    g.directional = true;
    return g;
}

ZuvoGradient ZuvoGradients::warmPanel() const {
    return linear({-1, -0.35}, {1, 0.35}, {Qt::white, QColor::fromRgba(0xFFFBF6EC)});
}

ZuvoGradient ZuvoGradients::playerOverlay() const {
    ZuvoGradient g;
    g.begin = {0, -1};
    g.end = {0, 1};
    QColor mid(Qt::black);
    mid.setAlphaF(0.18f);
    // The middle stop is off centre, so the stops are written out instead of using even(). Alpha
    // rises from 0 at the top through 0.18 to 191/255 at the bottom.
    g.stops = {{0, QColor(0, 0, 0, 0)}, {0.45, mid}, {1, QColor::fromRgba(0xBF000000)}};
    return g;
}

ZuvoGradient ZuvoGradients::playerBackdrop() const {
    ZuvoGradient g;
    g.radial = true;
    g.center = {0, 0};
    // In a 1600 by 900 box the radius is 810, short of the corners, which take the last colour
    // because repeat is off.
    g.radius = 0.9;
    g.stops = ZuvoGradient::even({QColor::fromRgba(0xFF1C3252), QColor::fromRgba(0xFF0F1822)});
    return g;
}

ZuvoGradient ZuvoGradients::mediaPlaceholder() const {
    return linear({-1, -1}, {1, 1}, {colors.navyLight, colors.navy});
}

} // namespace zuvo::tokens
