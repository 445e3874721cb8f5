#include "zuvo_desktop/src/app/first_frame.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using zuvo::desktop::FirstFrame;

TEST(FirstFrame, HoldsUntilTheWindowSwapsItsFirstFrameOrIsGone) {
    FirstFrame& frame = FirstFrame::instance();
    EXPECT_TRUE(frame.shown());

    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 100);
    frame.waitFor(window.get());
    EXPECT_FALSE(frame.shown());
    // Still held while that frame is being swapped; free once it is done.
    std::optional<bool> shownWhileSwapping;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (!shownWhileSwapping) {
            shownWhileSwapping = frame.shown();
        }
    });
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.shown(); }, 5000));
    EXPECT_EQ(shownWhileSwapping, false);

    // A window that goes before any frame lets the pages go on too.
    auto hidden = std::make_unique<QQuickWindow>();
    frame.waitFor(hidden.get());
    EXPECT_FALSE(frame.shown());
    hidden.reset();
    EXPECT_TRUE(frame.shown());
}
