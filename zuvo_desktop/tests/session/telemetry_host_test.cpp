/*
 * Runs the telemetry host on a test container and checks what comes out of it: the session
 * envelope, the start and end of a session, and the flush that may hold up an exit only for a
 * limited time. Some tests swap in a recording sink and read names and properties; the last one
 * keeps the default sink and reads the requests that arrive at the scripted service. The host
 * takes the time from the fixture's clock member, so a test moves time by assigning it before the
 * next call. makeHost has to run before the container is read, because it builds the container.
 */
#include "zuvo_desktop/src/telemetry/desktop_telemetry_host.h"

#include "desktop_fixture.h"
#include "zuvo_core/src/telemetry.h"

#include <QElapsedTimer>

using namespace zuvo::desktop;
using zuvo::testing::Answer;

namespace {

// Keeps the events in arrival order, so an index picks out one event of the sequence. The test
// holds its own shared pointer, which keeps the list readable after the host has stopped.
class RecordingSink final : public zuvo::core::TelemetrySink {
public:
    void record(zuvo::core::TelemetryEvent event) override { events.push_back(std::move(event)); }
    std::vector<zuvo::core::TelemetryEvent> events;
    QStringList names() const {
        QStringList n;
        for (const auto& e : events) {
            n << e.name;
        }
        return n;
    }
};

// ordered_json iterates in insertion order, so this list shows the order in which the envelope was
// filled. A plain json object would sort its keys and hide a change of order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& o) {
    std::vector<std::string> keys;
    for (const auto& [k, _] : o.items()) {
        keys.push_back(k);
    }
    return keys;
}

class TelemetryHost : public zuvo::testing::DesktopTest {
protected:
    void TearDown() override {
        // Background drains end before the container goes.
        if (container) {
            auto outbox = container->read(mutationDrainerProvider);
            auto events = container->read(eventDrainerProvider);
            // The wait is bounded and its result is not checked: a drain that stays busy delays
            // the teardown but does not fail the test here.
            spinUntil([&] { return !outbox->isBusy() && !events->isBusy(); }, 10000);
            // Statements run in order: once this one is answered, the buffer's inserts are too.
            auto database = container->read(zuvoDatabaseProvider);
            auto last = database->query(QStringLiteral("SELECT 1"));
            zuvo::testing::waitFor(std::move(last));
            container.reset();
        }
    }
    // The container goes into the member first and the host is built on it. The returned host must
    // be gone before TearDown resets the container, which holds for a local variable of the test
    // body.
    std::unique_ptr<DesktopTelemetryHost> makeHost(std::vector<zuvo::state::Override> extra = {}) {
        container = makeContainer(std::move(extra));
        return std::make_unique<DesktopTelemetryHost>(
            *container, QUrl("zuvo://x?utm_source=%20mail%20&ref="), nullptr,
            [] { return QStringLiteral("classic"); }, [this] { return clock; });
    }
    QDateTime clock = QDateTime(QDate(2025, 3, 20), QTime(10, 0));
    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

} // namespace

TEST(SessionEnvelope, KeysInOrderWindowInLogicalPixelsAndTrimmedAttribution) {
    const auto props =
        desktopSessionEnvelope("1.0.0+1", QUrl("zuvo://x?utm_source=%20mail%20&ref="), "classic",
                               WindowFacts{1.5, QSize(2070, 1302)});
    EXPECT_EQ(keysOf(props),
              (std::vector<std::string>{"platform", "os_version", "app_version", "locale",
                                        "palette", "window_width", "window_height",
                                        "device_pixel_ratio", "utm_source"}));
    EXPECT_EQ(props["platform"], "windows");
    EXPECT_EQ(props["app_version"], "1.0.0+1");
    EXPECT_EQ(props["palette"], "classic");
    // The size is given in device pixels: 2070 / 1.5 = 1380 and 1302 / 1.5 = 868.
    EXPECT_EQ(props["window_width"], 1380);
    EXPECT_EQ(props["window_height"], 868);
    EXPECT_EQ(props["device_pixel_ratio"], 1.5);
    EXPECT_EQ(props["utm_source"], "mail");

    // With no link and no window facts, the three window keys and utm_source drop out of the nine
    // above, which leaves five.
    const auto bare = desktopSessionEnvelope("1.0.0+1", QUrl(), "emerald", std::nullopt);
    EXPECT_EQ(keysOf(bare).size(), 5u);
    // A ratio of zero must give a width of 0 instead of a division by zero.
    EXPECT_EQ(
        desktopSessionEnvelope("v", QUrl(), "c", WindowFacts{0, QSize(10, 10)})["window_width"], 0);
}

TEST_F(TelemetryHost, HideRestoreAndExitEndTheSessionOnceAndTheExitWaitsForAFlush) {
    auto sink = std::make_shared<RecordingSink>();
    auto host = makeHost({telemetrySinkProvider.overrideWithValue(
        std::shared_ptr<zuvo::core::TelemetrySink>(sink))});
    host->start();
    ASSERT_EQ(sink->names(), QStringList{"session.started"});
    EXPECT_EQ(sink->events[0].props["utm_source"], "mail");

    // The clock moves once, before the hide, so the duration is 42. Coming back opens no new
    // session, and the exit adds no second end.
    clock = clock.addSecs(42);
    host->lifecycleChanged(Lifecycle::hidden);
    host->lifecycleChanged(Lifecycle::resumed);
    EXPECT_EQ(zuvo::testing::waitFor(host->onExitRequested()), ExitResponse::exit);
    EXPECT_EQ(sink->names(), (QStringList{"session.started", "session.ended"}));
    EXPECT_EQ(sink->events[1].props["duration_seconds"], 42);

    host->stop();
    hub->track("after");
    EXPECT_EQ(sink->events.size(), 2u); // the sink is gone with the host
}

TEST_F(TelemetryHost, AnExitThatALaterHandlerRefusedIsRecordedAgainAtTheRealExit) {
    auto sink = std::make_shared<RecordingSink>();
    auto host = makeHost({telemetrySinkProvider.overrideWithValue(
        std::shared_ptr<zuvo::core::TelemetrySink>(sink))});
    host->start();
    auto exit = container->read(appExitProvider);
    // Added after start, so the host's own handler has already recorded an end by the time this
    // one refuses.
    const auto refusing =
        exit->addHandler([]() -> QCoro::Task<ExitResponse> { co_return ExitResponse::cancel; });
    clock = clock.addSecs(10);
    EXPECT_EQ(zuvo::testing::waitFor(exit->request()), ExitResponse::cancel);
    exit->removeHandler(refusing);
    clock = clock.addSecs(50);
    EXPECT_EQ(zuvo::testing::waitFor(host->onExitRequested()), ExitResponse::exit);
    ASSERT_EQ(sink->names(), (QStringList{"session.started", "session.ended", "session.ended"}));
    // Counted from the start of the session, 10 + 50 seconds, and not from the refused exit.
    EXPECT_EQ(sink->events[2].props["duration_seconds"], 60);
    host->stop();
}

TEST_F(TelemetryHost, TheBufferedEventsAreSentAtStartAndAHungFlushDoesNotHoldTheExit) {
    // The answer must be in place before start, which already sends the buffer.
    service().script("POST", "/api/v1/events",
                     Answer::json(202, R"({"data":{"accepted":1,"dropped_opted_out":0}})"));
    auto host = makeHost();
    host->start();
    ASSERT_TRUE(
        spinUntil([&] { return !service().requestsTo("POST", "/api/v1/events").isEmpty(); }));
    const auto sent = nlohmann::ordered_json::parse(
        service().requestsTo("POST", "/api/v1/events").first().body.toStdString());
    EXPECT_EQ(sent["batch"][0]["name"], "session.started");

    const auto accepted = Answer::json(202, R"({"data":{"accepted":1,"dropped_opted_out":0}})");
    auto slow = accepted;
    slow.delay = std::chrono::milliseconds(1500);
    service().script("POST", "/api/v1/events", slow);
    hub->track("lesson.opened");
    // The answer takes 1500 ms, so an exit that waited for it would break the 1200 ms bound below.
    // The limit of 300 ms leaves 900 ms of slack for a slow machine.
    host->setExitFlushLimit(std::chrono::milliseconds(300));
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(zuvo::testing::waitFor(host->onExitRequested()), ExitResponse::exit);
    EXPECT_LT(waited.elapsed(), 1200);
}
