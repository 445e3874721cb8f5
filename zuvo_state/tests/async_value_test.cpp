/*
 * Runs a provider whose body suspends on a 1 ms timer, once to data and once to an exception,
 * while a second provider turns its cell into a plain number. spin lets the event loop finish the
 * body before the results are checked. The descriptors are shared between the tests, but each test
 * makes its own container and so its own values.
 */
#include "zuvo_state/src/async_value.h"

#include "zuvo_testing/support/wait_for.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using namespace zuvo::state;

namespace {

const Provider<int> seedProvider{"seedProvider", [](Ref&) { return 1; }};
int bodyRuns = 0;
const FutureProvider<int> doubledProvider{"doubledProvider", [](Ref& ref) -> QCoro::Task<int> {
                                              ++bodyRuns;
                                              // Watched before the first co_await, while the build
                                              // is still running; afterwards watch would throw.
                                              const int seed = ref.watch(seedProvider);
                                              QTimer t;
                                              t.start(1);
                                              co_await t;
                                              if (seed < 0) {
                                                  throw std::runtime_error("negative");
                                              }
                                              co_return seed * 2;
                                          }};
// What a label port does: the value, or a fallback while there is none.
const Provider<int> shownProvider{
    "shownProvider", [](Ref& ref) { return ref.watch(doubledProvider)->value().valueOr(0); }};

void spin(int ms) {
    QTimer t;
    t.start(ms);
    zuvo::testing::waitFor([](QTimer& timer) -> QCoro::Task<> { co_await timer; }(t));
}

} // namespace

TEST(FutureProvider, LoadingThenDataOnceAndWatchersFollow) {
    bodyRuns = 0;
    ProviderContainer c;
    std::vector<int> seen;
    auto sub = c.listen(
        shownProvider, [&](const int& v) { seen.push_back(v); }, true);
    EXPECT_TRUE(c.read(doubledProvider)->value().isLoading());
    spin(20);
    EXPECT_EQ(c.read(doubledProvider)->value().value(), 2);
    // 0 is the fallback sent at once while loading, 2 is the seed 1 doubled. The end of the task
    // rebuilds the watcher without running the body again.
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    EXPECT_EQ(bodyRuns, 1);
}

TEST(FutureProvider, AnErrorIsKeptAsTheValue) {
    ProviderContainer c({seedProvider.overrideWithValue(-1)});
    c.read(doubledProvider);
    spin(20);
    const auto& v = c.read(doubledProvider)->value();
    EXPECT_TRUE(v.hasError());
    EXPECT_FALSE(v.hasValue());
    EXPECT_EQ(c.read(shownProvider), 0);
}
