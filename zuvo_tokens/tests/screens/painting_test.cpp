/*
 * Checks painted items by rendering small QML scenes and reading pixels back, and checks how an
 * engine finds its theme. Most tests pass a QML body to `shot`, which loads it into a 300 by 200
 * scene, lets it settle and returns the grabbed image. The probe coordinates are worked out from
 * the geometry in the QML text, so the two must change together. Blended colours are compared by
 * `distance` or by order rather than exactly, since blending and rounding shift them.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_tokens/src/painting.h"
#include "zuvo_tokens/src/register.h"
#include "zuvo_tokens/src/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

namespace {

using zuvo::tokens::ZuvoPalette;
using zuvo::tokens::ZuvoTheme;

class PaintingTest : public zuvo::testing::ScreenTest {
protected:
    PaintingTest() : ScreenTest({&zuvo::tokens::registerQmlModule}) {}

    QImage shot(const QByteArray& body, bool mirrored = true) {
        QByteArray qml = "import QtQuick\nimport Zuvo.Tokens\nItem {\n";
        // Nothing is added when mirrored, so the layout direction comes from the harness;
        // otherwise it is switched off here and, through childrenInherit, for everything below.
        if (!mirrored) {
            qml += "LayoutMirroring.enabled: false\nLayoutMirroring.childrenInherit: true\n";
        }
        qml += body + "\n}\n";
        // EXPECT rather than ASSERT, as a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_NE(harness.loadQml(qml, {}, {300, 200}), nullptr);
        harness.settle();
        return harness.grab();
    }
};

// Sum of the red, green and blue differences, from 0 to 765, with alpha ignored. 0xFFF2A81D and
// 0xFFE0951A are 18 + 19 + 3 = 40 apart.
int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

TEST_F(PaintingTest, GlowShadowReachesBelowItsBoxInThePaletteColour) {
    harness.theme().setPalette(ZuvoPalette::crimson);
    const QImage image = shot(R"(
ZuvoShadow { x: 100; y: 60; width: 100; height: 60; radius: 16
             shadow: ZuvoTheme.shadows.primaryGlowLg })");
    // The box covers y 60 to 120, so the two probes lie about 6 px outside its bottom and top
    // edges. At like distances, only a shadow moved downwards makes the lower one darker.
    const QRgb below = image.pixel(150, 126);
    const QRgb above = image.pixel(150, 54);
    // Crimson over white: red stays high, green and blue drop.
    EXPECT_GT(qRed(below), qGreen(below) + 30) << std::hex << below;
    EXPECT_GT(qBlue(below), qGreen(below)) << std::hex << below;
    EXPECT_LT(qGreen(below), qGreen(above)) << "the shadow falls 12 px down";
    EXPECT_EQ(image.pixel(150, 195), qRgb(255, 255, 255)) << "fades out within its blur";
}

TEST_F(PaintingTest, AnEngineSeesTheThemeItWasGivenElseOneOfItsOwn) {
    const QByteArray qml = "import QtQuick\nimport Zuvo.Tokens\n"
                           "Item { property QtObject theme: ZuvoTheme }\n";
    QQuickItem* item = harness.loadQml(qml, {}, {10, 10});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("theme").value<QObject*>(), &harness.theme());

    // A second engine that is not handed the harness's theme, so the singleton it creates has to
    // be another object.
    QQmlEngine other;
    other.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&other);
    component.setData(qml, QUrl(QStringLiteral("qrc:/zuvo/screens/Other.qml")));
    // Declared after the engine and the component, so it is destroyed before them.
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto* own = qobject_cast<ZuvoTheme*>(made->property("theme").value<QObject*>());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &harness.theme());
    // Changing one theme must leave the other at its default palette, which shows that they share
    // no state.
    harness.theme().setPalette(ZuvoPalette::crimson);
    EXPECT_EQ(own->palette(), ZuvoPalette::classic);
}

TEST_F(PaintingTest, ProgressFillStartsAtTheRightInTheRightToLeftLayout) {
    const QRgb primary = 0xFFF2A81D;
    const QRgb primaryDark = 0xFFE0951A;
    const QByteArray fill = R"(
ZuvoFill { x: 0; y: 0; width: 300; height: 20; gradient: ZuvoTheme.gradients.progressFill })";
    QImage image = shot(fill);
    // The end colours are only 40 apart, so the test asks which one a pixel is nearer to instead
    // of setting a tolerance.
    EXPECT_LT(distance(image.pixel(298, 10), primary), distance(image.pixel(298, 10), primaryDark));
    EXPECT_LT(distance(image.pixel(1, 10), primaryDark), distance(image.pixel(1, 10), primary));

    // The same fill without mirroring has to start at the left, which shows that the layout
    // direction, not the gradient, put the start at the right.
    image = shot(fill, false);
    EXPECT_LT(distance(image.pixel(1, 10), primary), distance(image.pixel(1, 10), primaryDark));

    // Other gradients are not mirrored.
    image = shot(R"(
ZuvoFill { x: 0; y: 0; width: 300; height: 20; gradient: ZuvoTheme.gradients.darkHero })");
    EXPECT_LT(distance(image.pixel(1, 10), 0xFF16273F), distance(image.pixel(1, 10), 0xFF22406A));
}

TEST_F(PaintingTest, MarkIsCentredInItsSquare) {
    // A 40 by 20 box holds a centred square of side 20, from x = (40 - 20) / 2 = 10 up to 30. The
    // second mark has no width and must leave no ink, which the scan of the whole image would
    // find.
    const QImage image = shot(R"(
ZuvoMark { x: 0; y: 0; width: 40; height: 20; color: "black" }
ZuvoMark { x: 100; y: 100; width: 0; height: 20; color: "black" })");
    int inked = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ++inked;
                EXPECT_TRUE(x >= 10 && x < 30 && y < 20) << x << "," << y;
            }
        }
    }
    // The bounds check above passes on a blank image too, so a least amount of ink is also asked
    // for.
    EXPECT_GT(inked, 40);
}

TEST_F(PaintingTest, SurfaceDrawsFillBorderAndContent) {
    const QImage image = shot(R"(
ZuvoSurface {
    x: 20; y: 20; width: 200; height: 100; radius: 12; padding: 10
    color: "white"; borderColor: ZuvoTheme.neutral.hairline; borderWidth: 1
    shadow: ZuvoTheme.shadows.card
    Rectangle { anchors.fill: parent; color: ZuvoTheme.colors.navy }
})");
    // The middle of the surface, well inside the padding, where the opaque child must show its
    // exact colour.
    EXPECT_EQ(image.pixel(120, 70), QColor::fromRgba(0xFF16273F).rgb());
    // Row 20 is the top border; row 124 below is 4 px past the bottom edge at 120, where only the
    // shadow can colour the white.
    EXPECT_LT(distance(image.pixel(120, 20), 0xFFECE7DC), 12) << std::hex << image.pixel(120, 20);
    EXPECT_NE(image.pixel(120, 124), qRgb(255, 255, 255)) << "the card shadow below";
}

TEST_F(PaintingTest, ShadowsAreSymmetricAndFadeToNothingWithinTheirImage) {
    // Wide, tall, square, sharp-cornered and round boxes, light and heavy blurs.
    const struct {
        double w, h, radius, blur;
    } cases[] = {{104, 78, 16, 18}, {78, 104, 16, 18}, {30, 30, 9, 16}, {7, 300, 3, 22},
                 {300, 7, 3, 22},   {200, 5, 2, 40},   {40, 40, 0, 1},  {11, 11, 5.5, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " blur " << c.blur);
        zuvo::tokens::ZuvoBoxShadow shadow{Qt::black, 0, 0, c.blur};
        QPointF origin;
        const QImage image =
            zuvo::tokens::ZuvoShadow::render(QSizeF(c.w, c.h), c.radius, shadow, &origin);
        ASSERT_FALSE(image.isNull());
        const int w = image.width();
        const int h = image.height();
        // The origin is the image's top left corner relative to the box, negative as the blur
        // spreads outwards. An origin of (-20, -20) for a 104 by 78 box means an image of 144 by
        // 118.
        EXPECT_EQ(QSizeF(w, h), QSizeF(c.w, c.h) - 2 * QSizeF(origin.x(), origin.y()));
        const auto at = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Opposite pixels may differ by one alpha level for rounding. The checks in this
                // loop are fatal, so a broken shadow reports one pixel instead of thousands.
                ASSERT_LE(std::abs(at(x, y) - at(w - 1 - x, y)), 1) << x << "," << y;
                ASSERT_LE(std::abs(at(x, y) - at(x, h - 1 - y)), 1) << x << "," << y;
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    // The outermost row and column on each side must be fully clear, or the blur
                    // would be cut off in a visible line.
                    ASSERT_EQ(at(x, y), 0) << x << "," << y;
                }
            }
        }
        // Rising from the edges to the middle, without a step.
        for (int x = 1; x <= w / 2; ++x) {
            // Equal neighbours are allowed, as alpha may stay level near the edge and in the
            // middle; only a fall on the way inwards fails.
            ASSERT_GE(at(x, h / 2), at(x - 1, h / 2)) << x;
        }
        for (int y = 1; y <= h / 2; ++y) {
            ASSERT_GE(at(w / 2, y), at(w / 2, y - 1)) << y;
        }
        EXPECT_GT(at(w / 2, h / 2), 0);
    }
}

TEST_F(PaintingTest, LooksPutOffWhileUnseenAreDrawnWhenTheyShow) {
    // Each look is drawn first while unseen (hidden by its parent, or at opacity 0), then
    // changed and shown: what shows is the look as it now stands.
    const QImage unseen = shot(R"(
Item {
    objectName: "group"; visible: false
    ZuvoFill { x: 10; y: 10; width: 60; height: 40; radius: 8; color: "black" }
    ZuvoMark { x: 80; y: 10; width: 40; height: 40; color: "black" }
}
ZuvoShadow {
    objectName: "shadow"; x: 150; y: 20; width: 100; height: 60; radius: 16; opacity: 0
    shadow: ZuvoTheme.shadows.primaryGlowLg
}
ZuvoFill {
    objectName: "fill"; x: 10; y: 120; width: 60; height: 40; opacity: 0
    gradient: ZuvoTheme.gradients.darkHero
})");
    // Both ways of being unseen must leave the whole scene white before anything is changed.
    for (int y = 0; y < unseen.height(); ++y) {
        for (int x = 0; x < unseen.width(); ++x) {
            ASSERT_EQ(unseen.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
    }

    QQuickItem* shadow = harness.find(QStringLiteral("shadow"));
    QQuickItem* fill = harness.find(QStringLiteral("fill"));
    ASSERT_TRUE(shadow && fill);
    // Resized while still unseen, so a look drawn for the old size would be caught by the probes
    // below.
    shadow->setHeight(100);
    fill->setWidth(120);
    // Showing the parent changes isVisible of its children too, though their own properties are
    // not touched.
    harness.find(QStringLiteral("group"))->setVisible(true);
    shadow->setOpacity(1);
    fill->setOpacity(1);
    harness.settle();
    const QImage shown = harness.grab();
    EXPECT_EQ(shown.pixel(40, 30), qRgb(0, 0, 0)) << "the fill in the shown group";
    EXPECT_NE(shown.pixel(100, 37), qRgb(255, 255, 255)) << "the mark in the shown group";
    // The taller box ends at y = 120, so the probe is 30 px below it; it would be 70 px below the
    // old box, which ended at 80.
    EXPECT_NE(shown.pixel(200, 150), qRgb(255, 255, 255)) << "the shadow of the taller box";
    // The fill now reaches from x = 10 to 130, and 110 lies past its old right edge at 70. The
    // tolerance is wide because the probe is near the gradient's end, not on it.
    EXPECT_LT(distance(shown.pixel(110, 140), 0xFF22406A), 60) << "the wider gradient's end";
}

} // namespace

TEST_F(PaintingTest, FillsAndShadowsHaveNoSeamsAtFractionalPositionsAndSizes) {
    // Boxes drawn in pieces must meet without a gap, wherever they fall: every pixel 3 px
    // inside the rounded outline is the fill's.
    const QImage image = shot(R"(
Rectangle { anchors.fill: parent; color: "black" }
Repeater {
    model: 14
    Item {
        x: 2 + index * 21.37; y: 5 + index * 0.17; width: 19 + (index % 5) * 0.21
        height: 150 + index * 0.29
        ZuvoShadow { anchors.fill: parent; radius: 6; shadow: ZuvoTheme.shadows.liftHover }
        ZuvoFill {
            anchors.fill: parent; radius: 6; color: "white"
            borderColor: index % 2 ? "#ECE7DC" : "transparent"; borderWidth: index % 2
        }
    }
})");

    // Repeats the geometry of the QML model above, so the formulas must stay the same. The last
    // box ends at x = 279.81 + 19.63 = 299.44, so the scan stays within the 300 columns of the
    // image.
    for (int i = 0; i < 14; ++i) {
        const QRectF box(2 + i * 21.37, 5 + i * 0.17, 19 + (i % 5) * 0.21, 150 + i * 0.29);
        // Shrunk by the corner radius of 6, so the rounded outline is the set of points 6 px from
        // this rectangle. The narrowest box is 19 wide and leaves 7, which keeps the bounds given
        // to clamp in order.
        const QRectF inner = box.adjusted(6, 6, -6, -6);
        for (int y = int(box.top()); y < int(box.bottom()) + 1; ++y) {
            for (int x = int(box.left()); x < int(box.right()) + 1; ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const QPointF nearest(std::clamp(p.x(), inner.left(), inner.right()),
                                      std::clamp(p.y(), inner.top(), inner.bottom()));
                const double outside = std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
                // Skips what is less than 3 px inside the outline, where smoothed edges and the 1
                // px border differ from the fill. A centre 2 px out both ways from an inner corner
                // is 2.83 away and is tested; 3 px both ways is 4.24 and is skipped.
                if (outside > 6 - 3) {
                    continue;
                }
                // The slack of 40 over three channels allows for slight rounding, while a gap that
                // let a tenth of pure black through would already differ by about 76.
                ASSERT_LT(distance(image.pixel(x, y), 0xFFFFFFFF), 40)
                    << "box " << i << " at " << x << "," << y;
            }
        }
    }
}
