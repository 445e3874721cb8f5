/*
 * Holds the colour records of the four palettes and derives further colours from them. A
 * ZuvoPalette carries just an enum value: colors() uses it to pick a record from a table built on
 * first use, while id(), label() and fromId() turn the same value into text and back. On a
 * ZuvoColors, tint() chooses a status pair and lerp() blends two records through lerpColor(),
 * channel by channel. Callers receive copies, so the table stays as built.
 */
#include "zuvo_tokens/src/palette.h"

#include <QHash>

#include <array>

namespace zuvo::tokens {
namespace {

QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

// The values go in by position, in the declaration order of the ZuvoColors members, so a reordered
// member silently shifts colours. A row with fewer than eleven values still compiles, and its tail
// becomes zero, a fully transparent black.
ZuvoColors record(std::array<QRgb, 11> c) {
    return ZuvoColors{argb(c[0]), argb(c[1]), argb(c[2]), argb(c[3]), argb(c[4]), argb(c[5]),
                      argb(c[6]), argb(c[7]), argb(c[8]), argb(c[9]), argb(c[10])};
}

const ZuvoColors& paletteColors(ZuvoPalette::Value value) {
    // Indexed by the enum value with no range check, so the rows follow ZuvoPalette::Value:
    // classic 0, electric 1, emerald 2, crimson 3.
    static const std::array<ZuvoColors, 4> records = {
        record({0xFFF2A81D, 0xFFE0951A, 0xFFB0740F, 0xFFF5C25A, 0xFFFBEFD6, 0xFFF0DFB0, 0xFF16273F,
                0xFF22406A, 0xFF17212E, 0xFF1E3A5F, 0xFFEAF0F7}),
        record({0xFFFDB913, 0xFFE5A50C, 0xFF9A7207, 0xFFFFD24D, 0xFFFFF3D2, 0xFFF6E2A8, 0xFF1E33B5,
                0xFF2954FF, 0xFF16204A, 0xFF2954FF, 0xFFE7ECFF}),
        record({0xFF10B981, 0xFF059669, 0xFF0F766E, 0xFF6EE7B7, 0xFFD1FAE5, 0xFFA7F3D0, 0xFF1F2937,
                0xFF374151, 0xFF111827, 0xFF0F766E, 0xFFE5E7EB}),
        record({0xFFF43F5E, 0xFFE11D48, 0xFFBE123C, 0xFFFDA4AF, 0xFFFFE4E6, 0xFFFBC9CF, 0xFF3B1220,
                0xFF5B1D33, 0xFF2A0E18, 0xFFBE123C, 0xFFFDECEF}),
    };
    return records[size_t(value)];
}

// Rounds, then clamps, as t may lie outside 0 to 1: from 242 to 253, t = 0.5 gives 247.5, so 248,
// and t = 2 gives 264, so 255.
int lerpChannel(int a, int b, double t) {
    return std::clamp(int(std::lround(a + (b - a) * t)), 0, 255);
}

} // namespace

QColor lerpColor(const QColor& a, const QColor& b, double t) {
    const QRgb x = a.rgba();
    const QRgb y = b.rgba();
    return QColor(lerpChannel(qRed(x), qRed(y), t), lerpChannel(qGreen(x), qGreen(y), t),
                  lerpChannel(qBlue(x), qBlue(y), t), lerpChannel(qAlpha(x), qAlpha(y), t));
}

size_t qHash(const ZuvoStatusStyle& style, size_t seed) {
    // An invalid colour reads as opaque black, so a missing accent is hashed as 0 plus a false
    // flag, which tells it from both a black and a fully transparent accent.
    return qHashMulti(seed, style.foreground.rgba(), style.background.rgba(),
                      style.accent.isValid() ? style.accent.rgba() : 0u, style.accent.isValid());
}

ZuvoStatusStyle ZuvoColors::tint(const QString& word) const {
    if (word == u"success") {
        return {argb(0xFF2E9E5B), argb(0xFFE7F4EC), {}};
    }
    if (word == u"danger") {
        return {argb(0xFFD9534F), argb(0xFFFBE7E3), {}};
    }
    // Warning and info follow the palette; the other pairs are fixed and repeat values of
    // ZuvoNeutral.
    if (word == u"warning") {
        return {primaryDeep, primarySoft, {}};
    }
    if (word == u"info") {
        return {info, infoBg, {}};
    }
    if (word == u"purple") {
        return {argb(0xFF6A4FB0), argb(0xFFF0ECFB), {}};
    }
    return {argb(0xFF8A93A0), argb(0xFFEEF0F2), {}};
}

ZuvoColors ZuvoColors::lerp(const ZuvoColors& other, double t) const {
    return ZuvoColors{lerpColor(primary, other.primary, t),
                      lerpColor(primaryDark, other.primaryDark, t),
                      lerpColor(primaryDeep, other.primaryDeep, t),
                      lerpColor(primaryLight, other.primaryLight, t),
                      lerpColor(primarySoft, other.primarySoft, t),
                      lerpColor(primaryTint, other.primaryTint, t),
                      lerpColor(navy, other.navy, t),
                      lerpColor(navyLight, other.navyLight, t),
                      lerpColor(ink, other.ink, t),
                      lerpColor(info, other.info, t),
                      lerpColor(infoBg, other.infoBg, t)};
}

size_t qHash(const ZuvoColors& c, size_t seed) {
    return qHashMulti(seed, c.primary.rgba(), c.primaryDark.rgba(), c.primaryDeep.rgba(),
                      c.primaryLight.rgba(), c.primarySoft.rgba(), c.primaryTint.rgba(),
                      c.navy.rgba(), c.navyLight.rgba(), c.ink.rgba(), c.info.rgba(),
                      c.infoBg.rgba());
}

ZuvoPalette ZuvoPalette::fromId(const QString& id) {
    // An id missing from all() ends as classic, so a new palette must be listed there.
    for (const ZuvoPalette palette : all()) {
        if (palette.id() == id) {
            return palette;
        }
    }
    return classic;
}

QList<ZuvoPalette> ZuvoPalette::all() {
    return {classic, electric, emerald, crimson};
}

QString ZuvoPalette::id() const {
    switch (value_) {
    case classic:
        return QStringLiteral("classic");
    case electric:
        return QStringLiteral("electric");
    case emerald:
        return QStringLiteral("emerald");
    case crimson:
        return QStringLiteral("crimson");
    }
    // Reached only by a value outside the enum.
    return QStringLiteral("classic");
}

QString ZuvoPalette::label() const {
    switch (value_) {
    case classic:
        return QStringLiteral("طلایی · سرمه‌ای");
    case electric:
        return QStringLiteral("زرد · آبی");
    case emerald:
        return QStringLiteral("سبز · زغالی");
    case crimson:
        return QStringLiteral("سرخابی · تیره");
    }
    return {};
}

ZuvoColors ZuvoPalette::colors() const {
    return paletteColors(value_);
}

} // namespace zuvo::tokens
