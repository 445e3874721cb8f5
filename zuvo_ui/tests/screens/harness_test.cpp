/*
 * Checks the harness's own warning list, then the fonts and label metrics that the other screens
 * rest on. The type tests ask Qt and fontconfig which font is really in use, and load small label
 * snippets to compare alignment, line height and padding with values computed here. Tests that
 * read geometry or pixels settle the harness after loading, so layout is finished before anything
 * is measured.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace {

using zuvo::testing::ScreenHarness;
using zuvo::testing::ScreenTest;

// The two snippets break at different stages. An unknown property is a compile error, so no item
// comes back. An undefined name in a binding fails only when the binding is evaluated, so the item
// loads and the warning is the only trace.
TEST(ScreenHarnessTest, BrokenSnippetFillsTheWarnings) {
    ScreenHarness harness({&zuvo::ui::registerQmlModule});
    EXPECT_EQ(harness.loadQml("import QtQuick\nItem { nonsense: 1 }"), nullptr);
    EXPECT_FALSE(harness.takeWarnings().isEmpty());

    ASSERT_NE(harness.loadQml("import QtQuick\nItem { width: undefinedThing.width }"), nullptr);
    EXPECT_FALSE(harness.takeWarnings().isEmpty());
    // Taking the warnings also empties the list, so a second take finds nothing.
    EXPECT_TRUE(harness.takeWarnings().isEmpty());
}

class TypeTest : public ScreenTest {
protected:
    TypeTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}
};

TEST_F(TypeTest, LogicalFamilyResolvesToVazirmatn) {
    EXPECT_EQ(QFont::substitute(QStringLiteral("IRANSansWeb")).toLower(),
              QStringLiteral("vazirmatn"));
    QFont font(QStringLiteral("IRANSansWeb"));
    // QFontInfo reports the font that was matched, not the one asked for, so this proves that the
    // substitute is really available and not just registered.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Vazirmatn"));
}

TEST_F(TypeTest, IconNameIsOneGlyph) {
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(24);
    QTextLayout layout(QStringLiteral("star"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    // The icon font maps the whole word to one glyph through a ligature. Without that font or its
    // ligature the word would give several glyphs, one for each letter. The layout may split text
    // into runs, hence the sum.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        glyphs += int(run.glyphIndexes().size());
    }
    EXPECT_EQ(glyphs, 1);
}

// Installed copies of the icon family (a WOFF2 among them) are out of the lookup: icons come
// from the program's own copy, whichever order fontconfig lists files in.
TEST_F(TypeTest, TheIconFamilyIsOnlyTheBundledCopy) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Material Icons"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    // A null config means fontconfig's current one. The pattern names only the family, so every
    // file offering that family is listed.
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    ASSERT_NE(fonts, nullptr);
    EXPECT_GE(fonts->nfont, 1);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        // An absolute path would mean a font file installed on the system. The string belongs to
        // the pattern in the font set, so it is not freed here and is read before the set is
        // destroyed.
        EXPECT_FALSE(QByteArray(reinterpret_cast<const char*>(file)).startsWith('/')) << file;
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
}

TEST_F(TypeTest, LabelStartsAtTheRightInTheRightToLeftRoot) {
    ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
Item {
    ZuvoLabel { objectName: "latin"; width: 300; text: "Hello" }
    ZuvoLabel { objectName: "title"; y: 40; width: 300; text: "سلام"; style: ZuvoTheme.text.titleSmall }
}
)",
                              {}, {300, 100}),
              nullptr);
    harness.settle();
    QQuickItem* latin = harness.find("latin");
    // Latin text would start at the left by its own direction, so right alignment here has to come
    // from the layout and not from the letters.
    EXPECT_EQ(latin->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    QQuickItem* title = harness.find("title");
    const QFont font = title->property("font").value<QFont>();
    EXPECT_EQ(font.weight(), 700);
    // Points become pixels at 96 dpi: 10.125 pt * 96 / 72 = 13.5 px. The line height is 1.6 times
    // that, 21.6 px.
    EXPECT_NEAR(font.pointSizeF() * 96.0 / 72.0, 13.5, 0.01);
    EXPECT_NEAR(title->property("lineHeight").toDouble(), 13.5 * 1.6, 0.01);
    EXPECT_EQ(title->property("textFormat").toInt(), 0 /* Text.PlainText */);
}

TEST_F(TypeTest, LineHeightSpreadsAroundTheGlyphs) {
    ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
Item {
    ZuvoLabel { objectName: "label"; width: 300; text: "سلام دنیا"; style: ZuvoTheme.text.bodyMedium }
}
)",
                              {}, {300, 60}),
              nullptr);
    harness.settle();
    const QImage image = harness.grab();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 300; ++x) {
            // One dark pixel is enough to mark a row as inked. The first such row sets `top` once,
            // and each later one moves `bottom` down.
            if (qGray(image.pixel(x, y)) < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    const double height = harness.find("label")->height();
    EXPECT_EQ(height, 26);
    // For the height of 26 the middle of the ink must lie between 11 and 15.
    EXPECT_NEAR((top + bottom) / 2.0, height / 2, 2);
}

// The lead is kept per font: a label that sets its own size is centred for that size.
TEST_F(TypeTest, TheLeadFollowsTheLabelsOwnFont) {
    ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
Item {
    ZuvoLabel { objectName: "plain"; text: "سلام" }
    ZuvoLabel { objectName: "large"; text: "سلام"; font.pixelSize: 17 }
    ZuvoLabel { objectName: "tight"; text: "سلام"; style: ZuvoTheme.text.bodyMedium.withLineHeight(0.5) }
}
)",
                              {}, {300, 100}),
              nullptr);
    harness.settle();
    // Checks one label's padding and returns its top value. The spare line height is shared by the
    // ascent's part of the font: with a line of 26, a height of 20, ascent 15 and descent 5, the
    // lead is 6 * 15 / 20 = 4.5. The bottom padding is the negative of it, so the text moves down
    // without the label growing.
    const auto lead = [&](const char* name) {
        QQuickItem* label = harness.find(QString::fromLatin1(name));
        const QFontMetricsF m(label->property("font").value<QFont>());
        const double line = label->property("lineHeight").toDouble();
        const double expected =
            std::max(0.0, line - m.height()) * m.ascent() / (m.ascent() + m.descent());
        const double top = label->property("topPadding").toDouble();
        EXPECT_NEAR(top, expected, 1e-9) << name;
        EXPECT_EQ(label->property("bottomPadding").toDouble(), -top) << name;
        return top;
    };
    const double plain = lead("plain");
    EXPECT_GT(plain, 0);
    EXPECT_NE(lead("large"), plain);
    // At half line height the line is shorter than the font, so the spare space is clamped to zero
    // and no negative lead appears.
    EXPECT_EQ(lead("tight"), 0);
}

} // namespace
