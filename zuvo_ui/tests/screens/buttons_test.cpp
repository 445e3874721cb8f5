/*
 * Drives the buttons, tooltips and star ratings of the component library through a real window and
 * checks what a user would see, hit or hear from a screen reader. Each test loads a small QML page
 * through control(), finds parts by object name, then sends mouse and key events. Handlers in the
 * page record the outcome, in `taps` or a property of the control, and the test reads it back. A
 * page has to be loaded before find(), taps() or a click is used.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_tokens/src/theme.h"
#include "zuvo_ui/src/register.h"

#include <QAccessible>
#include <QTest>

namespace {

using zuvo::testing::ScreenTest;
using zuvo::tokens::ZuvoBoxShadow;
using zuvo::tokens::ZuvoTheme;

class ButtonsTest : public ScreenTest {
protected:
    ButtonsTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    // One control named "control" in a 400 × 200 page that counts `clicked` in `taps`.
    QQuickItem* control(const QByteArray& body) {
        // The body is pasted into the root item as it stands, so it may hold several objects, and
        // its handlers reach `taps` by bare name.
        QQuickItem* root = harness.loadQml(R"(
import QtQuick
import QtQuick.Controls
import Zuvo.Ui
Item {
    property int taps: 0
    )" + body + R"(
}
)",
                                           {}, {400, 200});
        harness.settle();
        return root;
    }
    int taps() { return harness.item()->property("taps").toInt(); }
    QQuickItem* find(const char* name) { return harness.find(QString::fromLatin1(name)); }
    // Mouse events take window coordinates, so the middle of the item is mapped to the scene
    // first.
    QPoint centreOf(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Tries both ways of pressing, so a working control counts 2 taps and an inert one 0. Focus is
    // forced before Return, because the key goes to whatever item holds it.
    void clickAndReturn(QQuickItem* target) {
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centreOf(target));
        target->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&harness.window(), Qt::Key_Return);
        harness.settle();
    }
};

TEST_F(ButtonsTest, BusyPrimaryKeepsFullStrengthWithoutGlowAndIgnoresInput) {
    ASSERT_NE(control(R"(ZuvoButton {
        objectName: "control"; x: 100; y: 50; label: "ثبت"; busy: true; onClicked: taps++ })"),
              nullptr);
    QQuickItem* button = find("control");
    QQuickItem* spinner = find("spinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_EQ(spinner->property("color").value<QColor>(), QColor::fromRgba(0xFF101D31));
    EXPECT_FALSE(find("caption")->isVisible());
    // Busy must not look like disabled, which dims the button to 0.45.
    EXPECT_DOUBLE_EQ(button->opacity(), 1.0);
    EXPECT_TRUE(find("box")->property("shadow").value<ZuvoBoxShadow>().isNone());
    clickAndReturn(find("pressable"));
    EXPECT_EQ(taps(), 0);

    // The same button idle glows and takes both; its spinner is gone.
    button->setProperty("busy", false);
    harness.settle();
    // The spinner is gone from the item tree when idle, not just hidden, whereas the caption stays
    // in the tree while busy and is only invisible.
    EXPECT_EQ(find("spinner"), nullptr);
    EXPECT_FALSE(find("box")->property("shadow").value<ZuvoBoxShadow>().isNone());
    clickAndReturn(find("pressable"));
    EXPECT_EQ(taps(), 2);
}

TEST_F(ButtonsTest, DisabledPrimaryIsDimmedWithoutGlowAndAnnouncedDisabled) {
    ASSERT_NE(control(R"(ZuvoButton {
        objectName: "control"; x: 100; y: 50; label: "ثبت"; enabled: false; onClicked: taps++ })"),
              nullptr);
    EXPECT_DOUBLE_EQ(find("control")->opacity(), 0.45);
    EXPECT_TRUE(find("box")->property("shadow").value<ZuvoBoxShadow>().isNone());
    QQuickItem* pressable = find("pressable");
    // Out of the tab order, yet clickAndReturn() below still pushes focus at it, so the zero taps
    // do not merely come from the key having no target.
    EXPECT_FALSE(pressable->activeFocusOnTab());
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(pressable);
    ASSERT_NE(a11y, nullptr);
    // Still a button to a screen reader, said to be disabled.
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_TRUE(a11y->state().disabled);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("ثبت"));
    clickAndReturn(pressable);
    EXPECT_EQ(taps(), 0);
}

TEST_F(ButtonsTest, CompactOutlinedIsLowerThanItsHitArea) {
    ASSERT_NE(control(R"(ZuvoButton {
        objectName: "control"; x: 100; y: 50; label: "ثبت"
        variant: ZuvoButton.Outlined; size: ZuvoButton.Compact; onClicked: taps++ })"),
              nullptr);
    QQuickItem* box = find("box");
    EXPECT_EQ(box->height(), 34);
    EXPECT_EQ(box->property("borderWidth").toDouble(), 1);
    EXPECT_EQ(box->property("borderColor").value<QColor>(), harness.theme().colors().primaryTint);
    QQuickItem* pressable = find("pressable");
    // A 44 px hit area around a 34 px box leaves 10 px over, 5 on each side when centred, which is
    // why a click 4 px under the box can count.
    EXPECT_GE(pressable->width(), 44);
    EXPECT_GE(pressable->height(), 44);
    // A click 4 px under the box still lands.
    const QPoint below = box->mapToScene(QPointF(box->width() / 2, box->height() + 4)).toPoint();
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, below);
    EXPECT_EQ(taps(), 1);
}

TEST_F(ButtonsTest, LongCaptionIsCutOnOneLineAndExpandCentresIt) {
    ASSERT_NE(control(R"(
        ZuvoButton { objectName: "long"; width: 160; label: "ادامهٔ یادگیری از آخرین درسی که دیده‌اید" }
        ZuvoButton { objectName: "wide"; y: 60; width: 400; expand: true; label: "پرداخت" })"),
              nullptr);
    QQuickItem* caption = find("long")->findChild<QQuickItem*>(QStringLiteral("caption"));
    EXPECT_TRUE(caption->property("truncated").toBool());
    EXPECT_EQ(caption->property("lineCount").toInt(), 1);
    // With 18 px kept free on each side, a 160 px button leaves the caption at most 124 px.
    EXPECT_LE(caption->width(), 160 - 2 * 18);

    QQuickItem* wide = find("wide");
    QQuickItem* box = wide->findChild<QQuickItem*>(QStringLiteral("box"));
    EXPECT_EQ(box->width(), 400);
    QQuickItem* label = wide->findChild<QQuickItem*>(QStringLiteral("caption"));
    // Mapped into the button's own coordinates, where the middle of 400 px is 200. The caption's
    // centre is measured, so the result does not depend on the text's width.
    const QPointF middle = label->mapToItem(wide, QPointF(label->width() / 2, 0));
    EXPECT_NEAR(middle.x(), 200, 1);
}

TEST_F(ButtonsTest, IconButtonWithoutActionIsDimmedAndStillShowsItsTooltip) {
    ASSERT_NE(control(R"(ZuvoIconButton {
        objectName: "control"; x: 100; y: 50; icon: "delete"; tooltip: "حذف"
        actionable: false; onClicked: taps++ })"),
              nullptr);
    EXPECT_DOUBLE_EQ(find("square")->opacity(), 0.45);
    QObject* tip = find("control")->findChild<QObject*>(QStringLiteral("tooltip"));
    ASSERT_NE(tip, nullptr);

    // The pointer starts outside the button, so the next move is a true entry that begins the
    // hover.
    QTest::mouseMove(&harness.window(), {10, 10});
    QTest::mouseMove(&harness.window(), centreOf(find("control")));
    EXPECT_EQ(harness.window().cursor().shape(), Qt::ArrowCursor);
    // The wait is on the wall clock.
    EXPECT_FALSE(tip->property("shown").toBool());
    // The tooltip must still be hidden after 300 ms and must show within 2 s more; the exact delay
    // is left open so that a slow machine does not fail the test.
    QTest::qWait(300);
    EXPECT_FALSE(tip->property("shown").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("shown").toBool(); }, 2000));
    EXPECT_EQ(tip->property("text").toString(), QStringLiteral("حذف"));
    // Its bubble hangs 4 px below the button, over the window, centred under it.
    auto* bubble = qvariant_cast<QQuickItem*>(tip->property("_bubble"));
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->parentItem(), harness.window().contentItem());
    const QRectF button = find("control")->mapRectToScene(
        QRectF(0, 0, find("control")->width(), find("control")->height()));
    // The bubble's y can be compared with a scene position only because its parent is the window's
    // content item, checked above.
    EXPECT_EQ(bubble->y(), button.bottom() + 4);
    EXPECT_NEAR(bubble->x() + bubble->width() / 2, button.center().x(), 0.5);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centreOf(find("control")));
    EXPECT_EQ(taps(), 0);
    // Leaving the button must take back both the state and the drawn bubble.
    QTest::mouseMove(&harness.window(), {10, 10});
    harness.settle();
    EXPECT_FALSE(tip->property("shown").toBool());
    EXPECT_FALSE(bubble->isVisible());

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(find("pressable"));
    ASSERT_NE(a11y, nullptr);
    // An icon has no readable text, so the tooltip serves as the accessible name.
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("حذف"));
}

// Every hover tooltip has the kit's dark bubble; inside a popup the bubble is drawn in the
// popup, which lies above the window's content.
TEST_F(ButtonsTest, TappableCellsShowTheKitsBubbleOnThePageAndInAPopup) {
    ASSERT_NE(control(R"(ShellTappable {
        objectName: "cell"; x: 20; y: 20; width: 60; height: 40; tooltip: "نوع تراکنش"
        Rectangle { implicitWidth: 60; implicitHeight: 40 } }
    Popup {
        id: menu; objectName: "menu"; parent: Overlay.overlay; x: 200; y: 20; visible: true
        ShellTappable {
            objectName: "inner"; width: 60; height: 40; tooltip: "۲ فروردین"
            Rectangle { implicitWidth: 60; implicitHeight: 40 } } })"),
              nullptr);
    for (const char* name : {"cell", "inner"}) {
        QQuickItem* cell = find(name);
        // This point lies clear of both cells, so each pass starts with nothing hovered and the
        // last tooltip can go.
        QTest::mouseMove(&harness.window(), {5, 190});
        QTest::mouseMove(&harness.window(), centreOf(cell));
        QObject* tip = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Looked up again at each poll, so the tooltip may be created as late as the hover
                // itself.
                tip = cell->findChild<QObject*>(QStringLiteral("tooltip"));
                return tip && tip->property("shown").toBool();
            },
            2000))
            << name;
        auto* bubble = qvariant_cast<QQuickItem*>(tip->property("_bubble"));
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->property("color").value<QColor>(), harness.theme().colors().ink) << name;
        QQuickItem* layer = bubble->parentItem();
        // The popup is drawn over the page, so a bubble parented to the window's content would be
        // hidden beneath it. Its layer must be an ancestor of the cell instead.
        if (std::string(name) == "inner")
            EXPECT_TRUE(layer->isAncestorOf(cell)); // the popup's own item
        else
            EXPECT_EQ(layer, harness.window().contentItem());
        // Qt's own tooltip type must not appear anywhere under the cell, or a second, unstyled
        // bubble could show.
        for (QObject* o : cell->findChildren<QObject*>())
            EXPECT_FALSE(o->inherits("QQuickToolTip")) << name;
    }
}

TEST_F(ButtonsTest, DisplayStarsShowTheValueAndAreAnnouncedAsOne) {
    ASSERT_NE(control(R"(StarRating { objectName: "control"; value: 3; size: 22 })"), nullptr);
    const ZuvoTheme& theme = harness.theme();
    for (int k = 1; k <= 5; ++k) {
        QQuickItem* star = harness.find(QStringLiteral("star%1").arg(k));
        ASSERT_NE(star, nullptr) << k;
        // With value 3, stars 1 to 3 are filled in the primary colour and 4 and 5 are outlines in
        // a pale one.
        EXPECT_EQ(star->property("text").toString(),
                  k <= 3 ? QStringLiteral("star") : QStringLiteral("star_border"));
        EXPECT_EQ(star->property("color").value<QColor>(),
                  k <= 3 ? theme.colors().primary : QColor::fromRgba(0xFFF0ECE2));
    }
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(find("control"));
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("۳ ستاره"));
    // The star's button item exists in display mode as well, but must not be a tab stop.
    EXPECT_FALSE(harness.find(QStringLiteral("starButton1"))->activeFocusOnTab());
}

TEST_F(ButtonsTest, InputStarsRateByClickAndByKeyboard) {
    // The handler only records the rating in `last`; `value` stays 1, so the fifth star is still
    // an empty one afterwards.
    ASSERT_NE(control(R"(StarRating {
        objectName: "control"; x: 20; y: 50; value: 1; size: 22; editable: true
        property int last: 0
        onRated: stars => last = stars })"),
              nullptr);
    QQuickItem* rating = find("control");
    QQuickItem* fourth = find("starButton4");
    ASSERT_NE(fourth, nullptr);
    EXPECT_GE(fourth->height(), 44);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fourth)->text(QAccessible::Name),
              QStringLiteral("۴ ستاره"));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centreOf(fourth));
    EXPECT_EQ(rating->property("last").toInt(), 4);
    // Empty stars that can be set are drawn darker than the 0xFFF0ECE2 of display mode.
    EXPECT_EQ(find("star5")->property("color").value<QColor>(), QColor::fromRgba(0xFF8D9094));

    // Both ways rate 4, so the record is cleared to keep the click's result from passing for the
    // keyboard's.
    rating->setProperty("last", 0);
    find("starButton3")->forceActiveFocus(Qt::TabFocusReason);
    // Tab must step from the third star to the fourth: each star is a stop of its own.
    QTest::keyClick(&harness.window(), Qt::Key_Tab);
    EXPECT_TRUE(fourth->hasActiveFocus());
    QTest::keyClick(&harness.window(), Qt::Key_Space);
    EXPECT_EQ(rating->property("last").toInt(), 4);
}

} // namespace
