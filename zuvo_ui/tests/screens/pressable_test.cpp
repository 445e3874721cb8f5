/*
 * Exercises the Pressable surface and the ZuvoStagger entrance with simulated keys, pointer events
 * and stepped time. A shared fixture loads one surface at a fixed place and counts its activations
 * on the root item, and small readers fetch the press scale, brightness and tap count after each
 * event. Tests that need to see a value halfway through an animation must turn reduced motion off
 * first, because without that the press scale changes at once.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"

#include <QAccessible>
#include <QTest>

namespace {

using zuvo::testing::ScreenTest;

class PressableTest : public ScreenTest {
protected:
    PressableTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    // Loads a fresh surface, so the tap count starts again at zero. It covers x 100 to 220 and y
    // 100 to 160, which puts its centre at (160, 130), the point most pointer tests press. The
    // result is null if the QML fails to load, so callers assert on it before using the readers.
    QQuickItem* surface(bool enabled, bool hoverEffect = true) {
        QQuickItem* root = harness.loadQml(
            R"(
import QtQuick
import Zuvo.Ui
Item {
    property bool surfaceEnabled: true
    property bool surfaceHover: true
    property int taps: 0
    Pressable {
        objectName: "surface"
        x: 100; y: 100; width: 120; height: 60
        enabled: surfaceEnabled
        hoverEffect: surfaceHover
        semanticLabel: "ذخیره"
        onActivated: taps++
        Rectangle { anchors.fill: parent; color: "#16273F" }
    }
}
)",
            {{"surfaceEnabled", enabled}, {"surfaceHover", hoverEffect}}, {400, 300});
        harness.settle();
        return root;
    }
    int taps() { return harness.item()->property("taps").toInt(); }
    QQuickItem* pressable() { return harness.find("surface"); }
    // The readers look the item up on each call, so they follow the latest load and hold no
    // pointer to an earlier one.
    double scale() { return pressable()->property("pressScale").toDouble(); }
    double brightness() { return pressable()->property("brightness").toDouble(); }
};

TEST_F(PressableTest, KeysActivateOnlyAnEnabledSurface) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier},
                {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Space, Qt::NoModifier},
                {Qt::Key_Select, Qt::NoModifier}};
    for (const bool enabled : {true, false}) {
        for (const auto& k : keys) {
            // Reloading for each key keeps the expected count at exactly one. With a shared
            // surface the taps would add up, and a key that did nothing could be harder to tell
            // apart.
            ASSERT_NE(surface(enabled), nullptr);
            pressable()->forceActiveFocus(Qt::TabFocusReason);
            // A disabled item refuses active focus, so the key that follows does not reach it.
            EXPECT_EQ(pressable()->hasActiveFocus(), enabled);
            QTest::keyClick(&harness.window(), k.key, k.modifiers);
            EXPECT_EQ(taps(), enabled ? 1 : 0) << "key " << k.key << " enabled " << enabled;
        }
    }
}

TEST_F(PressableTest, PressScalesOverItsDurationOrAtOnce) {
    ASSERT_NE(surface(true), nullptr);
    harness.setReducedMotion(false);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, {160, 130});
    // Halfway through the press the scale must lie strictly between its ends. The next 60 ms
    // complete the 120 ms animation and it rests at 0.97.
    harness.advance(60);
    EXPECT_GT(scale(), 0.97);
    EXPECT_LT(scale(), 1.0);
    harness.advance(60);
    EXPECT_DOUBLE_EQ(scale(), 0.97);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, {160, 130});
    harness.advance(120);
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    EXPECT_EQ(taps(), 1);

    harness.setReducedMotion(true);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, {160, 130});
    // No time passes here: under reduced motion the final scale must already be reached.
    harness.advance(0);
    EXPECT_DOUBLE_EQ(scale(), 0.97);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, {160, 130});
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    EXPECT_EQ(taps(), 2);
}

// The ring is made on the first keyboard focus and follows it from then on.
TEST_F(PressableTest, TheFocusRingFollowsKeyboardFocus) {
    ASSERT_NE(surface(true), nullptr);
    EXPECT_EQ(harness.find("focusRing"), nullptr);
    pressable()->forceActiveFocus(Qt::TabFocusReason);
    harness.settle();
    QQuickItem* ring = harness.find("focusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // The ring stands 4 px outside the surface on each side: 100 - 4 = 96 for the position, 120 +
    // 8 = 128 and 60 + 8 = 68 for the size.
    EXPECT_EQ(ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())),
              QRectF(96, 96, 128, 68));
    EXPECT_EQ(ring->property("radius").toDouble(), 4);

    harness.item()->forceActiveFocus();
    harness.settle();
    EXPECT_FALSE(ring->isVisible());
    pressable()->forceActiveFocus(Qt::TabFocusReason);
    harness.settle();
    // The same pointer must come back, which shows that the ring is hidden and shown again rather
    // than built anew on each focus.
    EXPECT_EQ(harness.find("focusRing"), ring);
    EXPECT_TRUE(ring->isVisible());
}

TEST_F(PressableTest, DraggingPastTheThresholdCancels) {
    ASSERT_NE(surface(true), nullptr);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, {110, 130});
    EXPECT_DOUBLE_EQ(scale(), 0.97);
    // The pointer moves 30 px but stays inside the surface, so it is the distance that cancels the
    // press, not leaving the item. Releasing there must not count as a tap.
    QTest::mouseMove(&harness.window(), {140, 130});
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, {140, 130});
    EXPECT_EQ(taps(), 0);
}

TEST_F(PressableTest, DisabledSurfaceIgnoresThePointer) {
    ASSERT_NE(surface(false), nullptr);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, {160, 130});
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, {160, 130});
    EXPECT_EQ(taps(), 0);
    // A disabled surface also drops out of the Tab order, yet assistive technology still finds it
    // as a button, marked disabled.
    EXPECT_FALSE(pressable()->activeFocusOnTab());

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(pressable());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_TRUE(a11y->state().disabled);
}

TEST_F(PressableTest, EnabledSurfaceIsAnnouncedAsAButton) {
    ASSERT_NE(surface(true), nullptr);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(pressable());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_FALSE(a11y->state().disabled);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("ذخیره"));
    EXPECT_TRUE(pressable()->activeFocusOnTab());
}

TEST_F(PressableTest, BrightensOnlyWhileHoveredAndEnabled) {
    const struct {
        bool enabled;
        bool hoverEffect;
        double expected;
        Qt::CursorShape cursor;
    } cases[] = {{true, true, 1.04, Qt::PointingHandCursor},
                 {true, false, 1.0, Qt::PointingHandCursor},
                 {false, true, 1.0, Qt::ArrowCursor}};
    for (const auto& c : cases) {
        ASSERT_NE(surface(c.enabled, c.hoverEffect), nullptr);
        // Starting outside makes the next move a real entry, whatever position the pointer was
        // left in by the case before.
        QTest::mouseMove(&harness.window(), {20, 20});
        QTest::mouseMove(&harness.window(), {160, 130});
        harness.settle();
        EXPECT_DOUBLE_EQ(brightness(), c.expected) << c.enabled << c.hoverEffect;
        EXPECT_EQ(harness.window().cursor().shape(), c.cursor) << c.enabled << c.hoverEffect;
        QTest::mouseMove(&harness.window(), {20, 20});
        harness.settle();
        EXPECT_DOUBLE_EQ(brightness(), 1.0);
    }
}

TEST_F(PressableTest, EnforcedMinimumSizeCentresTheLook) {
    QQuickItem* root = harness.loadQml(R"(
import QtQuick
import Zuvo.Ui
Item {
    Pressable {
        objectName: "surface"
        enforceMinSize: true
        Rectangle { objectName: "look"; implicitWidth: 20; implicitHeight: 16 }
    }
}
)",
                                       {}, {200, 200});
    ASSERT_NE(root, nullptr);
    harness.settle();
    EXPECT_EQ(pressable()->width(), 44);
    EXPECT_EQ(pressable()->height(), 44);
    QQuickItem* look = harness.find("look");
    // The look is 20 by 16, so (10, 8) is its centre. It must land at (22, 22), the centre of the
    // 44 px surface, which shows that the look is centred and not stretched or left in the corner.
    const QPointF centre = look->mapToItem(pressable(), QPointF(10, 8));
    EXPECT_EQ(centre, QPointF(22, 22));
}

TEST_F(PressableTest, StaggerDelaysByIndex) {
    harness.setReducedMotion(false);
    const char* qml = R"(
import QtQuick
import Zuvo.Ui
ZuvoStagger {
    objectName: "stagger"
    index: %1
    Rectangle { objectName: "item"; implicitWidth: 50; implicitHeight: 50 }
}
)";
    const struct {
        int index;
        int delay;
        int duration;
    } cases[] = {{0, 0, 280}, {3, 120, 400}, {12, 320, 600}};
    for (const auto& c : cases) {
        ASSERT_NE(harness.loadQml(QByteArray(qml).replace("%1", QByteArray::number(c.index)), {},
                                  {100, 100}),
                  nullptr);
        QQuickItem* stagger = harness.find("stagger");
        EXPECT_EQ(stagger->property("delay").toInt(), c.delay);
        EXPECT_EQ(stagger->property("duration").toInt(), c.duration);
    }
    // Index 3: still hidden within its delay, in place at its end.
    harness.loadQml(QByteArray(qml).replace("%1", "3"), {}, {100, 100});
    // The stagger moves and fades a holder around its content, so the values are read from the
    // item's parent.
    QQuickItem* holder = harness.find("item")->parentItem();
    // 112 ms is just short of the 120 ms delay, so the holder is still transparent and 12 px low.
    // Another 300 ms makes 412, past the total of 400.
    harness.advance(112);
    EXPECT_EQ(holder->opacity(), 0.0);
    EXPECT_EQ(holder->y(), 12.0);
    harness.advance(300);
    EXPECT_EQ(holder->opacity(), 1.0);
    EXPECT_EQ(holder->y(), 0.0);

    harness.setReducedMotion(true);
    harness.loadQml(QByteArray(qml).replace("%1", "3"), {}, {100, 100});
    // With reduced motion the content is in place from the start, without any time being advanced.
    EXPECT_EQ(harness.find("stagger")->property("duration").toInt(), 0);
    EXPECT_EQ(harness.find("item")->parentItem()->opacity(), 1.0);
}

} // namespace
