/*
 * Starts coroutines without awaiting them, runs an event loop so that their timers can fire, and
 * checks that they finish and that nothing they throw reaches the test.
 */
#include "zuvo_core/src/detached.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

using namespace zuvo::core;

namespace {

// `reached` refers to a local of the test, which must outlive the coroutine.
QCoro::Task<> afterTick(bool& reached, bool fail) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    co_await timer;
    reached = true;
    if (fail) {
        throw std::runtime_error("background failure");
    }
}

void spin() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(RunDetached, RunsToTheEndAndSwallowsWhatItThrows) {
    bool finished = false;
    bool failed = false;
    runDetached(afterTick(finished, false));
    runDetached(afterTick(failed, true), "failing work");
    // Thrown by the coroutine before its first suspension, and not an exception object.
    runDetached([]() -> QCoro::Task<> {
        throw 42;
        // Makes the lambda a coroutine; without it the throw would leave the call itself, before
        // runDetached is entered.
        co_return;
    }());
    spin();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(failed);
}
