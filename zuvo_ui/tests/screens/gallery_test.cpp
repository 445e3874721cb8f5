/*
 * Drives the gallery QML pages through the screen harness and takes a screenshot of each one.
 * Every test loads its page 1380 wide, brings it into the state to be pictured where one is needed
 * (focus, a held press, a queued snack), and then shoots it. The snack tests hand a queue to the
 * harness before the page loads, then announce into that same queue through the reference they
 * keep.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QTest>

namespace {

class GalleryTest : public zuvo::testing::ScreenTest {
protected:
    GalleryTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    // The macro is joined to the "/" literal while compiling, so it must expand to a string
    // literal.
    QUrl page(const char* name) {
        return QUrl::fromLocalFile(QStringLiteral(ZUVO_SCREENS_SOURCE "/") +
                                   QString::fromLatin1(name));
    }
};

TEST_F(GalleryTest, Tokens) {
    ASSERT_NE(harness.load(page("GalleryTokens.qml"), {}, {1380, 0}), nullptr);
    harness.shoot("gallery-tokens", {1380}, 0);
}

TEST_F(GalleryTest, Pressable) {
    ASSERT_NE(harness.load(page("GalleryPressable.qml"), {}, {1380, 0}), nullptr);
    harness.settle();
    harness.find("focused")->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* pressed = harness.find("pressed");
    // QTest sends the press in window coordinates, so the item's own centre is mapped to the scene
    // first. The button stays down while the picture is taken and is released only afterwards.
    const QPointF centre =
        pressed->mapToScene(QPointF(pressed->width() / 2, pressed->height() / 2));
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
    harness.shoot("gallery-pressable", {1380}, 0);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
}

TEST_F(GalleryTest, Buttons) {
    ASSERT_NE(harness.load(page("GalleryButtons.qml"), {}, {1380, 0}), nullptr);
    harness.shoot("gallery-buttons", {1380}, 0);
}

TEST_F(GalleryTest, Inputs) {
    ASSERT_NE(harness.load(page("GalleryInputs.qml"), {}, {1380, 0}), nullptr);
    harness.settle();
    // The item that takes the keyboard is the one behind the `input` property, not the named item
    // around it.
    harness.find("focused")->property("input").value<QQuickItem*>()->forceActiveFocus();
    harness.shoot("gallery-inputs", {1380}, 0);
}

TEST_F(GalleryTest, Selectors) {
    ASSERT_NE(harness.load(page("GallerySelectors.qml"), {}, {1380, 0}), nullptr);
    harness.shoot("gallery-selectors", {1380}, 0);
}

TEST_F(GalleryTest, Snack) {
    auto& queue = harness.give(zuvo::ui::SnackQueue::timed());
    ASSERT_NE(harness.load(page("GallerySnack.qml"), {}, {1380, 400}), nullptr);
    queue.announce(QString(), QStringLiteral("لینک کپی شد"));
    harness.shoot("gallery-snack", {1380}, 400);
}

TEST_F(GalleryTest, SavedFileSnackRevealsFromItsAction) {
    auto& queue = harness.give(zuvo::ui::SnackQueue::timed());
    ASSERT_NE(harness.load(page("GallerySnack.qml"), {}, {1380, 400}), nullptr);
    int reveals = 0;
    queue.announceSaved([&] { ++reveals; });
    harness.shoot("gallery-snack-saved", {1380}, 400);
    // The signal is emitted directly instead of by a click. One activation must both run the
    // callback once and end the snack.
    QMetaObject::invokeMethod(harness.find("snackAction"), "activated");
    EXPECT_EQ(reveals, 1);
    EXPECT_FALSE(queue.showing());
}

} // namespace
