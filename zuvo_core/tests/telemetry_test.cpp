/*
 * Checks the way of an event from the static Telemetry calls through the installed hub to its
 * sink. The hub stamps the event with a time from its clock and an id, and a recording sink keeps
 * the result for inspection. The fixture installs a new hub before a test and uninstalls it
 * afterwards, so no sink or clock carries over.
 */
#include "zuvo_core/src/telemetry.h"

#include "zuvo_testing/src/qt_print.h"

#include <gtest/gtest.h>

using namespace zuvo::core;
using nlohmann::ordered_json;

namespace {

struct RecordingSink : TelemetrySink {
    std::vector<TelemetryEvent> events;
    void record(TelemetryEvent event) override { events.push_back(std::move(event)); }
};

// Plays a sink whose storage fails, to show that the exception stops short of the caller of
// track().
struct ThrowingSink : TelemetrySink {
    void record(TelemetryEvent) override { throw std::runtime_error("disk full"); }
};

// Events go through the front door to the hub the test installs.
class TelemetryTest : public ::testing::Test {
protected:
    void SetUp() override { Telemetry::install(hub); }
    void TearDown() override { Telemetry::install(nullptr); }

    // The test on the hub's lifetime drops this pointer and expects the hub to be gone, so nothing
    // else may keep owning it.
    std::shared_ptr<TelemetryHub> hub = std::make_shared<TelemetryHub>();
};

} // namespace

TEST_F(TelemetryTest, WithoutASinkNothingIsStamped) {
    int clockReads = 0;
    // The clock counts its own reads, so zero afterwards proves that no time was taken for events
    // nobody receives.
    hub->setClock([&] {
        ++clockReads;
        return QDateTime::currentDateTimeUtc();
    });
    Telemetry::track(QStringLiteral("course.viewed"));
    Telemetry::operational(QStringLiteral("order.failed"), {{"reason", "x"}});
    EXPECT_EQ(clockReads, 0);
}

TEST_F(TelemetryTest, StampsAndHandsEventsToTheSinkInOrder) {
    auto sink = std::make_shared<RecordingSink>();
    hub->setSink(sink);
    // No zone is given, so Qt reads this as local time. The id prefix expected below holds where
    // local time is UTC+3:30: 01:43:20 on the 15th is then 22:13:20 UTC on the 14th.
    const QDateTime tehran(QDate(2023, 11, 15), QTime(1, 43, 20));
    hub->setClock([tehran] { return tehran; });

    Telemetry::track(QStringLiteral("session.started"));
    ordered_json props = {{"zeta", 1}, {"alpha", "two"}, {"mid", {{"b", true}, {"a", nullptr}}}};
    Telemetry::track(QStringLiteral("cart.item.added"), props);
    Telemetry::operational(QStringLiteral("order.failed"), {{"reason", "unsupported_form"}});

    ASSERT_EQ(sink->events.size(), 3u);
    const auto& first = sink->events[0];
    EXPECT_EQ(first.name, QStringLiteral("session.started"));
    EXPECT_EQ(first.category, TelemetryCategory::product);
    EXPECT_EQ(first.props, ordered_json::object());
    EXPECT_EQ(first.occurredAt.timeSpec(), Qt::UTC);
    EXPECT_EQ(first.occurredAt, tehran);
    // 2023-11-14T22:13:20Z is 1700000000000 ms.
    EXPECT_EQ(first.id.left(10), QStringLiteral("01HF7YAT00"));
    EXPECT_EQ(first.id.size(), 26);

    // Comparing the dumped text also checks key order: zeta stays before alpha, as inserted, and
    // is not sorted.
    EXPECT_EQ(sink->events[1].props.dump(), props.dump());
    EXPECT_EQ(sink->events[1].props.dump(),
              R"({"zeta":1,"alpha":"two","mid":{"b":true,"a":null}})");

    const auto& failed = sink->events[2];
    EXPECT_EQ(failed.category, TelemetryCategory::operational);
    EXPECT_EQ(failed.props, (ordered_json{{"reason", "unsupported_form"}}));
    EXPECT_EQ(toString(failed.category), QStringLiteral("operational"));

    // One millisecond: same time part, different random part.
    EXPECT_EQ(sink->events[0].id.left(10), sink->events[1].id.left(10));
    EXPECT_NE(sink->events[0].id.mid(10), sink->events[1].id.mid(10));
}

TEST_F(TelemetryTest, ResetRemovesTheSinkAndTheClock) {
    auto first = std::make_shared<RecordingSink>();
    auto second = std::make_shared<RecordingSink>();
    hub->setSink(first);
    hub->setSink(second);
    Telemetry::track(QStringLiteral("a.b"));
    EXPECT_TRUE(first->events.empty());
    ASSERT_EQ(second->events.size(), 1u);

    // A clock fixed at 1970 is set just before the reset. Were it to survive, the last event would
    // be stamped earlier than "before" and fail the final check.
    hub->setClock([] { return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC); });
    hub->reset();
    Telemetry::track(QStringLiteral("a.c"));
    EXPECT_EQ(second->events.size(), 1u);

    hub->setSink(second);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    Telemetry::track(QStringLiteral("a.d"));
    ASSERT_EQ(second->events.size(), 2u);
    EXPECT_GE(second->events[1].occurredAt, before);
}

TEST_F(TelemetryTest, AThrowingSinkFailsNothing) {
    hub->setSink(std::make_shared<ThrowingSink>());
    EXPECT_NO_THROW(Telemetry::track(QStringLiteral("x.y")));
}

TEST_F(TelemetryTest, TheFrontDoorForwardsOnlyWhileTheHubLives) {
    auto sink = std::make_shared<RecordingSink>();
    hub->setSink(sink);
    hub->track(QStringLiteral("a.direct"));
    Telemetry::track(QStringLiteral("a.front"));
    ASSERT_EQ(sink->events.size(), 2u);
    EXPECT_EQ(sink->events[1].name, QStringLiteral("a.front"));

    // This resets the shared_ptr and so destroys the hub, unlike hub->reset(), which only clears
    // its sink and clock. The sink outlives it here and must stay at two events.
    hub.reset(); // the running program ended
    Telemetry::track(QStringLiteral("a.after"));
    EXPECT_EQ(sink->events.size(), 2u);
}
