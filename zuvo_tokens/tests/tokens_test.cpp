/*
 * Pins the design tokens to fixed values: palette ids and tints, colour interpolation, shadows,
 * gradients, brand colour parsing, text styles and the theme that serves them. Most tests build
 * plain values from a palette and compare them with literal colours, so changing a token means
 * changing its numbers here too. The last test instead drives a mutable ZuvoTheme and checks that
 * a palette change reaches colours and shadows and emits a signal. The tests share no state, so
 * their order does not matter.
 */
#include "zuvo_tokens/src/brand.h"
#include "zuvo_tokens/src/effects.h"
#include "zuvo_tokens/src/palette.h"
#include "zuvo_tokens/src/text_styles.h"
#include "zuvo_tokens/src/theme.h"

#include <gtest/gtest.h>

namespace zuvo::tokens {
namespace {

// Ids are case-sensitive: "Crimson" gets classic, not crimson. Empty and null strings get classic
// as well, so a caller with no stored id needs no check of its own.
TEST(PaletteTest, FromIdMatchesExactlyElseClassic) {
    const struct {
        QString id;
        ZuvoPalette::Value expected;
    } cases[] = {{"crimson", ZuvoPalette::crimson}, {"emerald", ZuvoPalette::emerald},
                 {"Classic", ZuvoPalette::classic}, {"Crimson", ZuvoPalette::classic},
                 {"", ZuvoPalette::classic},        {QString(), ZuvoPalette::classic}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZuvoPalette::fromId(c.id).value(), c.expected) << c.id.toStdString();
    }
    EXPECT_EQ(ZuvoPalette(ZuvoPalette::classic).label(),
              QStringLiteral("طلایی · سرمه‌ای"));
    // Round trip over the whole list: a palette whose id fromId() does not know would come back as
    // classic and fail here.
    for (const ZuvoPalette p : ZuvoPalette::all()) {
        EXPECT_EQ(ZuvoPalette::fromId(p.id()), p);
    }
}

TEST(PaletteTest, TintsFollowThePaletteAndCompareExactly) {
    const ZuvoColors emerald = ZuvoPalette(ZuvoPalette::emerald).colors();
    const ZuvoColors classic = ZuvoPalette(ZuvoPalette::classic).colors();
    // fromRgba() keeps the alpha byte of 0xAARRGGBB, which the QColor(QRgb) constructor ignores.
    const auto pair = [](QRgb fg, QRgb bg) {
        return ZuvoStatusStyle{QColor::fromRgba(fg), QColor::fromRgba(bg), {}};
    };
    EXPECT_EQ(emerald.tint("warning"), pair(0xFF0F766E, 0xFFD1FAE5));
    EXPECT_EQ(classic.tint("warning"), pair(0xFFB0740F, 0xFFFBEFD6));
    EXPECT_EQ(classic.tint("info"), pair(0xFF1E3A5F, 0xFFEAF0F7));
    EXPECT_EQ(classic.tint("success"), pair(0xFF2E9E5B, 0xFFE7F4EC));
    // The capital S makes this an unknown name, which gets the neutral grey pair and not the
    // success one.
    EXPECT_EQ(classic.tint("Success"), pair(0xFF8A93A0, 0xFFEEF0F2));
    EXPECT_EQ(classic.tint("danger"), pair(0xFFD9534F, 0xFFFBE7E3));
    EXPECT_EQ(classic.tint("purple"), pair(0xFF6A4FB0, 0xFFF0ECFB));
    EXPECT_FALSE(classic.tint("purple").hasAccent());
}

TEST(PaletteTest, LerpReachesBothEnds) {
    const ZuvoColors a = ZuvoPalette(ZuvoPalette::classic).colors();
    const ZuvoColors b = ZuvoPalette(ZuvoPalette::crimson).colors();
    // Both ends compare exactly, so interpolation may leave no rounding error at 0 or 1.
    EXPECT_EQ(a.lerp(b, 0), a);
    EXPECT_EQ(a.lerp(b, 1), b);
    EXPECT_NE(qHash(a), qHash(b));
    const ZuvoColors mid = a.lerp(b, 0.5);
    // Red 242 and 244 give 243. Green 168 and 63 give 115.5, blue 29 and 94 give 61.5; the
    // expected 116 and 62 show that halves round up.
    EXPECT_EQ(mid.primary, QColor(0xF3, 0x74, 0x3E)); // halfway of F2A81D and F43F5E
}

TEST(ShadowsTest, GlowsFollowPrimaryAndPulseClamps) {
    const ZuvoShadows crimson{ZuvoPalette(ZuvoPalette::crimson).colors().primary};
    // rgb() reports full opacity whatever the alpha, so this compares the colour channels alone;
    // the glow's own alpha is checked next.
    EXPECT_EQ(crimson.primaryGlowLg().color.rgb(), QColor::fromRgba(0xFFF43F5E).rgb());
    EXPECT_NEAR(crimson.primaryGlowLg().color.alphaF(), 0.5, 0.01);
    EXPECT_EQ(crimson.primaryGlowLg().offsetY, 12);
    EXPECT_EQ(crimson.primaryGlowLg().blur, 34);

    // From 0 to 1 the pulse fades from 0.35 alpha to none while its blur grows from 0 to 7. Input
    // beyond that range holds the nearer end: 1.5 acts as 1 and -1 as 0.
    EXPECT_NEAR(crimson.glowPulse(0).color.alphaF(), 0.35, 0.01);
    EXPECT_EQ(crimson.glowPulse(0).blur, 0);
    EXPECT_EQ(crimson.glowPulse(1).color.alpha(), 0);
    EXPECT_EQ(crimson.glowPulse(1).blur, 7);
    EXPECT_EQ(crimson.glowPulse(1.5), crimson.glowPulse(1));
    EXPECT_EQ(crimson.glowPulse(-1), crimson.glowPulse(0));

    // Two palettes with the same primary make equal shadows.
    EXPECT_EQ(ZuvoShadows{QColor(0xF43F5E)}, crimson);
    // Equal values must hash equal. The literal has no alpha byte, yet QColor(QRgb) makes it
    // opaque, which is why it matches the palette's primary.
    EXPECT_EQ(qHash(ZuvoShadows{QColor(0xF43F5E)}), qHash(crimson));
}

TEST(GradientsTest, OnlyProgressFillIsDirectional) {
    const ZuvoGradients g{ZuvoPalette(ZuvoPalette::classic).colors()};
    EXPECT_TRUE(g.progressFill().directional);
    for (const ZuvoGradient& other :
         {g.primaryAction(), g.darkHero(), g.warmPanel(), g.playerOverlay(), g.playerBackdrop(),
          g.mediaPlaceholder()}) {
        EXPECT_FALSE(other.directional);
    }
    EXPECT_EQ(g.playerOverlay().stops.size(), 3);
    // EXPECT_EQ compares doubles exactly: a position stored as float would not equal 0.45.
    EXPECT_EQ(g.playerOverlay().stops[1].position, 0.45);
    EXPECT_TRUE(g.playerBackdrop().radial);
    EXPECT_EQ(g.playerBackdrop().radius, 0.9);
}

// One optional "#", then exactly six or eight hex digits in either case. Six digits mean opaque;
// with eight, the first two are alpha, so 80FF0000 is half-transparent red. Spaces are not
// trimmed.
TEST(BrandColorTest, AcceptsSixOrEightHexDigits) {
    const struct {
        QString text;
        std::optional<QRgb> expected;
    } cases[] = {{"#FF0000", 0xFFFF0000},    {"ff0000", 0xFFFF0000},     {"#ff0000", 0xFFFF0000},
                 {"80FF0000", 0x80FF0000},   {"#80ff0000", 0x80FF0000},  {"#abc", std::nullopt},
                 {" #FF0000", std::nullopt}, {"#FF0000 ", std::nullopt}, {"##FF0000", std::nullopt},
                 {"FF00000", std::nullopt},  {"", std::nullopt},         {"GG0000", std::nullopt}};
    for (const auto& c : cases) {
        const std::optional<QColor> got = zuvoBrandColor(c.text);
        // ASSERT leaves the test on a mismatch, so the dereference of c.expected below is reached
        // only when it holds a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text.toStdString();
        if (got) {
            EXPECT_EQ(got->rgba(), *c.expected) << c.text.toStdString();
        }
    }
    const ZuvoTheme theme(nullptr);
    // Through the theme, a rejected text arrives as an invalid value instead of an empty optional.
    EXPECT_FALSE(theme.brandColor("#abc").isValid());
    EXPECT_EQ(theme.brandColor("#FF0000").value<QColor>(), QColor(Qt::red));
}

// The ink is black or white, opposite to the lightness of the background: the amber FDB913 takes
// black, the dark blue 16273F white.
TEST(BrandColorTest, OnBrandPicksReadableInk) {
    EXPECT_EQ(zuvoOnBrand(Qt::white), QColor(Qt::black));
    EXPECT_EQ(zuvoOnBrand(QColor::fromRgba(0xFF16273F)), QColor(Qt::white));
    EXPECT_EQ(zuvoOnBrand(QColor::fromRgba(0xFFFDB913)), QColor(Qt::black));
    EXPECT_EQ(zuvoOnBrand(Qt::black), QColor(Qt::white));
}

TEST(TextStylesTest, TitleSmallAndItsLatinVariant) {
    const ZuvoTextStyle title = ZuvoText::titleSmall();
    EXPECT_EQ(title.size, 13.5);
    EXPECT_EQ(title.weight, 700);
    EXPECT_EQ(title.lineHeight, 1.6);
    EXPECT_EQ(title.family, QStringLiteral("IRANSansWeb"));

    // latin() swaps the family and keeps the old one as fallback; size, weight, line height and
    // the colour set just before must survive the swap.
    const ZuvoTextStyle latin = title.withColor(Qt::red).latin();
    EXPECT_EQ(latin.family, QStringLiteral("Vazirmatn"));
    EXPECT_EQ(latin.fallback, QStringLiteral("IRANSansWeb"));
    EXPECT_EQ(latin.size, 13.5);
    EXPECT_EQ(latin.weight, 700);
    EXPECT_EQ(latin.lineHeight, 1.6);
    EXPECT_EQ(latin.color, QColor(Qt::red));
    EXPECT_FALSE(latin.inherit);
    EXPECT_TRUE(latin.alphabeticBaseline);

    EXPECT_EQ(ZuvoText::body(), ZuvoText().body());
    // The line height is a factor of the size: 13.5 * 1.6 is about 21.6 pixels. The same product
    // is written out because the comparison allows no rounding difference.
    EXPECT_EQ(title.lineHeightPixels(), 13.5 * 1.6);
}

TEST(ThemeTest, PaletteDrivesTheTokens) {
    ZuvoTheme theme(nullptr);
    int changes = 0;
    const auto connection =
        QObject::connect(&theme, &ZuvoTheme::paletteChanged, [&] { ++changes; });
    theme.setPaletteId("crimson");
    EXPECT_EQ(theme.colors().primary, QColor::fromRgba(0xFFF43F5E));
    EXPECT_EQ(theme.shadows().primary, QColor::fromRgba(0xFFF43F5E));
    theme.setPaletteId("crimson");
    theme.setPaletteId("nope");
    EXPECT_EQ(theme.palette(), ZuvoPalette::classic);
    // Three calls, two changes: classic to crimson, then crimson to classic through the unknown
    // id. Setting crimson again emits nothing.
    EXPECT_EQ(changes, 2);
    // The lambda holds a reference to `changes`, which is declared after `theme` and so goes out
    // of scope first.
    QObject::disconnect(connection);

    theme.setReducedMotion(true);
    // Reduced motion turns a duration into 0; otherwise it passes through as given.
    EXPECT_EQ(ZuvoMotion::respecting(theme, 180), 0);
    theme.setReducedMotion(false);
    EXPECT_EQ(ZuvoMotion::respecting(theme, 180), 180);
}

} // namespace
} // namespace zuvo::tokens
