/*
 * Checks how Result::guard turns the outcome of a coroutine into Ok or Err, and how results
 * compare, hash and print. The guard tests pass a lambda that returns or throws, together with a
 * handler that maps the exception to a failure. waitFor then runs the task to its end and hands
 * back the result.
 */
#include "zuvo_core/src/result.h"

#include "zuvo_testing/support/wait_for.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using namespace zuvo::core;

namespace {

// Rethrowing is how the type behind an exception_ptr is found. Each clause builds a different
// failure, so a test can tell which one ran.
FailurePtr mapAny(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return NotFound::make(QString::fromUtf8(ex.what()));
    } catch (const char* text) {
        return ValidationFailure::make(QString::fromUtf8(text));
    } catch (...) {
        return sharedUnknownFailure();
    }
}

// Waits on a one-millisecond timer, so the caller really suspends and its next line runs after a
// resumption.
QCoro::Task<> sleepShort() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    co_await timer;
}

} // namespace

TEST(Result, GuardWrapsValueAndEveryKindOfThrow) {
    auto ok = zuvo::testing::waitFor(Result<int>::guard(
        []() -> QCoro::Task<int> {
            co_await sleepShort();
            co_return 5;
        },
        mapAny));
    ASSERT_TRUE(ok.isOk());
    EXPECT_EQ(ok.value(), 5);

    // Thrown before the first suspension, by a plain function building the task.
    auto early = zuvo::testing::waitFor(Result<int>::guard(
        []() -> QCoro::Task<int> { throw std::runtime_error("early"); }, mapAny));
    ASSERT_TRUE(early.isErr());
    EXPECT_EQ(early.failure()->trace(), QStringLiteral("early"));

    // Thrown after a suspension.
    auto late = zuvo::testing::waitFor(Result<int>::guard(
        []() -> QCoro::Task<int> {
            co_await sleepShort();
            throw std::runtime_error("late");
        },
        mapAny));
    ASSERT_TRUE(late.isErr());
    EXPECT_EQ(late.failure()->kind(), QStringLiteral("not_found"));

    // A thrown value that is not an exception object.
    auto text = zuvo::testing::waitFor(Result<int>::guard(
        []() -> QCoro::Task<int> {
            co_await sleepShort();
            throw "plain text";
        },
        mapAny));
    ASSERT_TRUE(text.isErr());
    EXPECT_EQ(text.failure()->message(), QStringLiteral("plain text"));

    auto none = zuvo::testing::waitFor(
        Result<void>::guard([]() -> QCoro::Task<> { co_await sleepShort(); }, mapAny));
    EXPECT_TRUE(none.isOk());
}

TEST(Result, ThrowFromHandlerIsNotCaught) {
    // Here the handler throws as well. Its logic_error must leave through waitFor instead of
    // becoming an Err.
    auto task = Result<int>::guard(
        []() -> QCoro::Task<int> { throw 1; },
        [](std::exception_ptr) -> FailurePtr { throw std::logic_error("handler"); });
    EXPECT_THROW(zuvo::testing::waitFor(std::move(task)), std::logic_error);
}

TEST(Result, EqualityHashAndPrintedForm) {
    Result<int> a = Ok{5};
    Result<int> b = Ok{5};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(a.toString(), QStringLiteral("Ok(5)"));

    // Two failures made apart stay unequal even with the same trace "abc", while copies of the
    // shared failure below are equal.
    Result<int> e1 = Err{NotFound::make(QStringLiteral("abc"))};
    Result<int> e2 = Err{NotFound::make(QStringLiteral("abc"))};
    EXPECT_NE(e1, e2);
    EXPECT_EQ(e1, e1);
    EXPECT_NE(a, e1);
    EXPECT_EQ(e1.toString(), QStringLiteral("Err(Failure(not_found, trace: abc))"));

    Result<int> s1 = Err{sharedUnknownFailure()};
    Result<int> s2 = Err{sharedUnknownFailure()};
    EXPECT_EQ(s1, s2);
}
