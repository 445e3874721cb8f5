/*
 * Drives a page by keyboard to check that a focus trap takes the focus when its container opens,
 * keeps Tab inside it, and gives the focus back when it closes. The same page holds both
 * containers: a modal popup in the window's overlay and a drawer that is a plain rectangle of the
 * page. Each test first focuses the button that opens the container, as that is where the focus
 * must return, then sends keys and compares the names that focused() reports.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"

#include <QTest>

namespace {

using zuvo::testing::ScreenTest;

// A page with two buttons behind a modal popup and a drawer drawn over the page itself.
constexpr char kPage[] = R"(
import QtQuick
import QtQuick.Controls
import Zuvo.Ui
Item {
    id: page
    property int escapes: 0
    property alias dialog: dialog
    property bool drawerOpen: false
    Row {
        ZuvoButton { objectName: "opener"; label: "باز کن"; onClicked: dialog.open() }
        ZuvoButton { objectName: "behind"; label: "پشت" }
        ZuvoButton { objectName: "drawerOpener"; label: "فیلترها"; onClicked: page.drawerOpen = true }
    }
    Popup {
        id: dialog
        parent: Overlay.overlay
        modal: true
        width: 300; height: 200
        Column {
            ZuvoButton { objectName: "first"; label: "یک" }
            ZuvoButton { id: second; objectName: "second"; label: "دو" }
            ZuvoButton { objectName: "off"; label: "خاموش"; enabled: false }
            ZuvoButton { objectName: "third"; label: "سه" }
        }
        ZuvoFocusTrap {
            objectName: "dialogTrap"
            initialFocus: second
            onEscaped: { page.escapes++; dialog.close() }
        }
    }
    Rectangle {
        objectName: "drawer"
        visible: page.drawerOpen
        x: 0; y: 100; width: 300; height: 200
        Column {
            ZuvoButton { objectName: "closeDrawer"; label: "بستن"; onClicked: page.drawerOpen = false }
            ZuvoButton { objectName: "facet"; label: "دسته" }
        }
        ZuvoFocusTrap { onEscaped: page.drawerOpen = false }
    }
}
)";

class FocusTrapTest : public ScreenTest {
protected:
    FocusTrapTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    void SetUp() override {
        ASSERT_NE(harness.loadQml(kPage, {}, {800, 500}), nullptr);
        harness.settle();
    }
    QObject* dialog() { return harness.item()->property("dialog").value<QObject*>(); }
    // The object name of the focused button (its press surface's button).
    QString focused() {
        // The focus sits on an item inside the button, so this climbs the parents to the first
        // name that is not the shared "pressable". With nothing focused the result is empty.
        for (QQuickItem* i = harness.window().activeFocusItem(); i; i = i->parentItem())
            if (!i->objectName().isEmpty() && i->objectName() != QLatin1String("pressable"))
                return i->objectName();
        return {};
    }
    // Settles after each key, so that focus moves and bindings it sets off are done before the
    // next check.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&harness.window(), key, modifiers);
        harness.settle();
    }
    void focus(const char* name) {
        // The Tab reason makes this count as focus reached by keyboard.
        pressable(name)->forceActiveFocus(Qt::TabFocusReason);
        harness.settle();
    }
    QQuickItem* pressable(const char* name) {
        QQuickItem* button = harness.find(QString::fromUtf8(name));
        // Finds the child that takes part in the Tab order, since that is what a real Tab would
        // focus; the button itself is the fallback when no child does.
        for (QQuickItem* child : button->childItems())
            if (child->activeFocusOnTab())
                return child;
        return button;
    }
};

TEST_F(FocusTrapTest, ADialogTakesTheFocusKeepsTabAndGivesItBack) {
    focus("opener");
    key(Qt::Key_Return);
    ASSERT_TRUE(dialog()->property("visible").toBool());
    // The dialog names "second" as its initial focus, so the trap must not simply start at the
    // first button.
    EXPECT_EQ(focused(), "second");

    // Tab goes round the dialog's enabled controls and never to the page behind.
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        seen << focused();
    }
    // Starting from "second", Tab skips the disabled "off" to reach "third", then wraps round to
    // "first".
    EXPECT_EQ(seen, (QStringList{"third", "first", "second", "third"}));
    // Going back is sent in both forms, Tab with Shift and the separate Backtab key; the last step
    // wraps from "first" to "third".
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "second");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "first");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "third");

    key(Qt::Key_Escape);
    // Exactly one: the trap's handler does the closing and must run once for a single Escape.
    EXPECT_EQ(harness.item()->property("escapes").toInt(), 1);
    EXPECT_FALSE(dialog()->property("visible").toBool());
    EXPECT_EQ(focused(), "opener");
}

TEST_F(FocusTrapTest, ADrawerOverThePageHoldsTheKeysUntilEscape) {
    focus("drawerOpener");
    key(Qt::Key_Space);
    ASSERT_TRUE(harness.find("drawer")->isVisible());
    // This trap names no initial focus, so the drawer's first button gets it.
    EXPECT_EQ(focused(), "closeDrawer");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "facet");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "closeDrawer");

    key(Qt::Key_Escape);
    EXPECT_FALSE(harness.find("drawer")->isVisible());
    EXPECT_EQ(focused(), "drawerOpener");
    // Shut, it holds nothing: Tab walks the page again.
    key(Qt::Key_Tab);
    // Where Tab lands is left open; it only has to move on from the opener without entering the
    // hidden drawer.
    EXPECT_NE(focused(), "closeDrawer");
    EXPECT_NE(focused(), "drawerOpener");
}

TEST_F(FocusTrapTest, ClosingByAControlInsideGivesTheFocusBackToo) {
    focus("drawerOpener");
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), "closeDrawer");
    // Here the focused button hides its own container, with no Escape involved, and the focus must
    // still find its way back to the opener.
    key(Qt::Key_Return);
    EXPECT_FALSE(harness.find("drawer")->isVisible());
    EXPECT_EQ(focused(), "drawerOpener");
}

} // namespace
