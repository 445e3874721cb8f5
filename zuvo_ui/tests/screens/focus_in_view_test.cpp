#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"

#include <QQuickItem>
#include <QTest>

namespace {

using zuvo::testing::ScreenTest;

// A page of twenty buttons, 60 high, in a view 300 high.
class WindowFocusInViewTest : public ScreenTest {
protected:
    WindowFocusInViewTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Ui
Item {
    WindowFocusInView {}
    Flickable {
        objectName: "page"
        width: 400; height: 300
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            Repeater {
                model: 20
                delegate: Pressable {
                    required property int index
                    objectName: "button" + index
                    width: 400; height: 60
                    semanticLabel: "دکمه " + index
                    onActivated: forceActiveFocus()
                    Rectangle { anchors.fill: parent; color: "#F3F0E9" }
                }
            }
        }
    }
}
)",
                                  {}, {400, 300}),
                  nullptr);
        harness.settle();
    }
    QQuickItem* page() { return harness.find("page"); }
    qreal contentY() { return page()->property("contentY").toReal(); }
    // The focused button's top and bottom in the view.
    std::pair<qreal, qreal> shown(QQuickItem* item) {
        const QRectF r = item->mapRectToItem(page(), QRectF(0, 0, item->width(), item->height()));
        return {r.top(), r.bottom()};
    }
    void key(Qt::Key k) {
        QTest::keyClick(&harness.window(), k);
        harness.settle();
    }
};

TEST_F(WindowFocusInViewTest, TabScrollsEachFocusedControlIntoView) {
    for (int i = 0; i < 20; ++i) {
        key(Qt::Key_Tab);
        QQuickItem* focused = harness.window().activeFocusItem();
        ASSERT_EQ(focused, harness.find(QStringLiteral("button%1").arg(i)));
        const auto [top, bottom] = shown(focused);
        EXPECT_GE(top, 0) << i;
        EXPECT_LE(bottom, 300) << i;
    }
    // The last one rests at the end of the content: 1200 - 300.
    EXPECT_DOUBLE_EQ(contentY(), 900);
    // Back up, each one in view again, moving no further than needed.
    key(Qt::Key_Backtab);
    EXPECT_DOUBLE_EQ(contentY(), 900);
    for (int i = 0; i < 15; ++i) {
        key(Qt::Key_Backtab);
    }
    const auto [top, bottom] = shown(harness.window().activeFocusItem());
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, 300);
    EXPECT_EQ(harness.window().activeFocusItem(), harness.find("button3"));
}

TEST_F(WindowFocusInViewTest, AClickDoesNotScroll) {
    // Button 4 lies half below the view: a click focuses it where it is.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, {200, 270});
    harness.settle();
    EXPECT_EQ(harness.window().activeFocusItem(), harness.find("button4"));
    EXPECT_DOUBLE_EQ(contentY(), 0);
    // The next Tab brings the following one into view.
    key(Qt::Key_Tab);
    EXPECT_EQ(harness.window().activeFocusItem(), harness.find("button5"));
    EXPECT_GT(contentY(), 0);
    EXPECT_LE(shown(harness.find("button5")).second, 300);
}

} // namespace
