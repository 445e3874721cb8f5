/*
 * Checks both ends of the telemetry buffer, and the decoding of its wire records. The sink side
 * records events, drops product events when the user has opted out, and asks for a flush at
 * intervals. The drainer side takes due rows oldest first, hands them to a fake sender, and then
 * deletes them or schedules a later attempt. The test clock in now_ decides what is due, so
 * back-off is tested by moving it rather than by waiting.
 */
#include "telemetry_fixture.h"

#include <qcoro/qcorotimer.h>

namespace zuvo::data::test {
namespace {

using core::TelemetryCategory;
using std::chrono::seconds;

class SinkTest : public TelemetryFixture {
protected:
    bool optedOut_ = false;
    int flushes_ = 0;
    // Both callbacks read the fixture through `this` when called, so a test can flip optedOut_
    // after the sink is built.
    DatabaseTelemetrySink sink_{buffer_, "S-RUN", [this] { return optedOut_; },
                                [this] { ++flushes_; }};
};

// The count runs on across flushes: the 25th and the 50th event each ask once, and the 24 on
// either side ask for nothing.
TEST_F(SinkTest, EveryTwentyFifthBufferedEventAsksForAFlush) {
    for (int i = 1; i <= 24; ++i) {
        sink_.record(event(QStringLiteral("A%1").arg(i), start_));
    }
    EXPECT_EQ(flushes_, 0);
    sink_.record(event("A25", start_));
    EXPECT_EQ(flushes_, 1);
    for (int i = 26; i <= 50; ++i) {
        sink_.record(event(QStringLiteral("A%1").arg(i), start_));
    }
    EXPECT_EQ(flushes_, 2);
    awaitRows(50);
}

// Dropped events must not move the flush count. After 30 dropped product events and 24 operational
// ones there is still no flush; the next operational event is the 25th buffered and brings the
// first.
TEST_F(SinkTest, OptedOutDropsProductEventsButKeepsOperationalOnes) {
    optedOut_ = true;
    for (int i = 0; i < 30; ++i) {
        sink_.record(event(QStringLiteral("P%1").arg(i), start_));
    }
    for (int i = 0; i < 24; ++i) {
        sink_.record(event(QStringLiteral("O%1").arg(i), start_, TelemetryCategory::operational));
    }
    EXPECT_EQ(flushes_, 0);
    sink_.record(event("O24", start_, TelemetryCategory::operational));
    EXPECT_EQ(flushes_, 1);
    awaitRows(25);
    for (const auto& r : rows()) {
        EXPECT_TRUE(r.eventId.startsWith('O'));
        EXPECT_FALSE(r.isOptOutable);
    }
}

TEST_F(SinkTest, ABufferedEventKeepsWhatItWasRecordedWith) {
    sink_.record(event("E1", start_.addMSecs(750), TelemetryCategory::product,
                       {{"route", "/courses"}, {"referrer_route", nullptr}, {"n", 3}}));
    // Same id with another category and no properties: the first record wins, so the checks below
    // still see a product row with its three properties.
    sink_.record(event("E1", start_, TelemetryCategory::operational));
    awaitRows(1);
    const auto row = rows().at(0);
    EXPECT_EQ(row.eventId, "E1");
    EXPECT_EQ(row.name, "screen.viewed");
    EXPECT_EQ(row.properties, R"({"route":"/courses","referrer_route":null,"n":3})");
    // Compared in whole seconds, because the event was recorded 750 ms past start_.
    EXPECT_EQ(row.occurredAt.toSecsSinceEpoch(), start_.toSecsSinceEpoch());
    EXPECT_EQ(row.sessionId, "S-RUN");
    EXPECT_TRUE(row.isOptOutable);
    EXPECT_EQ(row.attempts, 0);
    EXPECT_EQ(row.nextAttemptAt, std::nullopt);
}

// The lone byte FF is not valid UTF-8. It is stored as U+FFFD (bytes EF BF BD), so one bad string
// costs neither the event nor the caller an exception.
TEST_F(SinkTest, InvalidUtf8InPropertiesIsReplacedNotThrown) {
    sink_.record(
        event("E1", start_, TelemetryCategory::product, {{"q", std::string("bad \xff byte")}}));
    awaitRows(1);
    EXPECT_EQ(rows().at(0).properties, QString::fromUtf8("{\"q\":\"bad \xEF\xBF\xBD byte\"}"));
}

class EventDrainerTest : public TelemetryFixture {
protected:
    // Stands in for the network. The request is noted before the hold and the failure, so batches_
    // counts attempts to send, including failed ones. Returning normally means accepted; throwing
    // means the batch failed.
    QCoro::Task<> fakeSend(IngestEventsRequest request) {
        batches_.append(request);
        if (hold_) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        }
        if (failing_) {
            throw std::runtime_error("500");
        }
    }

    QList<IngestEventsRequest> batches_;
    bool failing_ = false;
    bool hold_ = false;
    bool optedOut_ = false;
    EventDrainer drainer_{buffer_, [this](IngestEventsRequest r) { return fakeSend(std::move(r)); },
                          [this] { return optedOut_; }};
};

TEST_F(EventDrainerTest, AnEmptyBufferSendsNothing) {
    EXPECT_EQ(sync(drainer_.drain()), 0);
    EXPECT_TRUE(batches_.isEmpty());
}

// 250 rows leave in drains of 100, 100 and 50, and then 0. The return value is the number of
// events sent, not the number still waiting.
TEST_F(EventDrainerTest, EachDrainSendsTheOldestHundred) {
    addEvents(250);
    EXPECT_EQ(sync(drainer_.drain()), 100);
    ASSERT_EQ(batches_.size(), 1);
    const auto& batch = batches_[0].batch;
    ASSERT_EQ(batch.size(), 100);
    // Event i happened i seconds before the start: the oldest is E249.
    EXPECT_EQ(batch.first().id, "E0-0249");
    EXPECT_EQ(batch.last().id, "E0-0150");
    EXPECT_EQ(rows().size(), 150);
    EXPECT_EQ(sync(drainer_.drain()), 100);
    EXPECT_EQ(sync(drainer_.drain()), 50);
    EXPECT_EQ(sync(drainer_.drain()), 0);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(EventDrainerTest, AFailedBatchBacksOffAndIsNeverDropped) {
    addEvents(3);
    failing_ = true;
    // The wait doubles from 15 s and stops at 600 s: the sixth failure gives 480, and the seventh
    // would give 960 but is capped.
    const int expected[] = {15, 30, 60, 120, 240, 480, 600, 600};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sync(drainer_.drain()), 0);
        const auto all = rows();
        ASSERT_EQ(all.size(), 3);
        for (const auto& r : all) {
            EXPECT_EQ(r.attempts, n);
            EXPECT_EQ(r.nextAttemptAt, now_.addSecs(expected[n - 1]));
        }
        // Not due a second early.
        now_ = now_.addSecs(expected[n - 1] - 1);
        EXPECT_EQ(sync(drainer_.drain()), 0);
        // Still n batches: the early drain returned 0 because it sent nothing, not because another
        // send failed.
        EXPECT_EQ(batches_.size(), n);
        now_ = now_.addSecs(1);
    }
    failing_ = false;
    EXPECT_EQ(sync(drainer_.drain()), 3);
    // Uncapped doubling would reach 15 * 2^39 seconds here; a high attempt count must still give
    // the cap.
    EXPECT_EQ(EventBuffer::backoffFor(40), seconds(600));
}

// Failed with the clock 300 days ahead, then the clock is put right: a next attempt further
// ahead than the longest back-off is due at once; one within it still waits.
TEST_F(EventDrainerTest, ABatchFailedWhileTheClockWasAheadIsDueOnceItIsRight) {
    addEvents(2);
    failing_ = true;
    // This failure stores a next attempt 300 days and 15 s after the real time, far beyond the 600
    // s limit.
    now_ = start_.toLocalTime().addDays(300);
    EXPECT_EQ(sync(drainer_.drain()), 0);
    now_ = start_.toLocalTime();
    // A fresh row beside the two stranded ones: a batch of three shows that the stranded rows were
    // taken as due along with it.
    sync(buffer_.add(event("late", start_), "S1"));
    EXPECT_EQ(sync(drainer_.drain()), 0); // fails again: all three back off 15 s and more
    EXPECT_EQ(batches_.last().batch.size(), 3);
    // At 14 s nothing is due. The fresh row has failed once and waits 15 s, the other two have
    // failed twice and wait 30 s, so 14 + 16 = 30 s is the first moment at which all three can go
    // together.
    now_ = now_.addSecs(14);
    failing_ = false;
    EXPECT_EQ(sync(drainer_.drain()), 0);
    now_ = now_.addSecs(16);
    EXPECT_EQ(sync(drainer_.drain()), 3);
    EXPECT_TRUE(rows().isEmpty());
}

// Opting out also covers events buffered earlier: the three product rows are deleted unsent and
// are not in the returned 2. Ids begin with the category's number, so E1- marks the operational
// ones.
TEST_F(EventDrainerTest, OptingOutDeletesBufferedProductEventsBeforeSending) {
    addEvents(3, TelemetryCategory::product);
    addEvents(2, TelemetryCategory::operational);
    optedOut_ = true;
    EXPECT_EQ(sync(drainer_.drain()), 2);
    ASSERT_EQ(batches_.size(), 1);
    for (const auto& item : batches_[0].batch) {
        EXPECT_TRUE(item.id.startsWith("E1-")) << item.id.toStdString();
    }
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(EventDrainerTest, ADrainWhileOneRunsCompletesAtOnceWithZero) {
    addEvents(2);
    hold_ = true;
    // A QCoro task starts running when it is called, not when it is awaited, so the drainer is
    // already busy on the next line. The 50 ms hold in fakeSend keeps it so while the second drain
    // is tried.
    auto first = drainer_.drain();
    EXPECT_TRUE(drainer_.isBusy());
    EXPECT_EQ(sync(drainer_.drain()), 0);
    // The refused second call must not disturb the first, which still delivers both events in a
    // single batch.
    EXPECT_EQ(sync(std::move(first)), 2);
    EXPECT_EQ(batches_.size(), 1);
}

TEST_F(EventDrainerTest, ADatabaseFailureEndsTheDrainWithZero) {
    addEvents(2);
    // With the database closed the drain cannot read its rows. The error must not escape, and the
    // busy state must be released, or later drains would be turned away.
    sync(db_->close());
    EXPECT_EQ(sync(drainer_.drain()), 0);
    EXPECT_FALSE(drainer_.isBusy());
    EXPECT_TRUE(batches_.isEmpty());
}

TEST_F(EventDrainerTest, BatchItemsCarryTheStoredEventWithoutNullProperties) {
    // Only top-level nulls are removed from the props: referrer_route goes, while the null inside
    // "deep" is sent as it is.
    sync(buffer_.add(
        event("E1", start_.addMSecs(750), TelemetryCategory::product,
              {{"referrer_route", nullptr}, {"route", "/a"}, {"deep", {{"x", nullptr}}}}),
        "S1"));
    EXPECT_EQ(sync(drainer_.drain()), 1);
    ASSERT_EQ(batches_.size(), 1);
    EXPECT_EQ(
        QString::fromStdString(batches_[0].toJson().dump()),
        R"({"batch":[{"id":"E1","name":"screen.viewed","occurred_at":"2024-05-01T10:20:30.000Z",)"
        R"("session_id":"S1","props":{"route":"/a","deep":{"x":null}}}]})");
}

TEST_F(EventDrainerTest, PropertiesThatAreNotAnObjectRescheduleTheBatch) {
    addEvents(1);
    // '[1]' is valid JSON but not an object, so the batch cannot be built. The sender is not
    // called, yet the row counts an attempt and backs off as after a failed send.
    sync(db_->execute("UPDATE analytic_events SET properties = '[1]'"));
    EXPECT_EQ(sync(drainer_.drain()), 0);
    EXPECT_TRUE(batches_.isEmpty());
    EXPECT_EQ(rows().at(0).attempts, 1);
}

// Absent optional fields stay absent when written back, rather than turning into null. Refusals
// name the offending key, which is what the catch blocks check.
TEST(EventRecords, DecodeRules) {
    using api::Json;
    const auto item = IngestEventsRequestBatchInner::fromJson(
        Json::parse(R"({"id":"E","name":"n","occurred_at":"2024-05-01T10:20:30.000Z"})"));
    EXPECT_FALSE(item.sessionId);
    EXPECT_FALSE(item.props);
    EXPECT_EQ(item.toJson().dump(),
              R"({"id":"E","name":"n","occurred_at":"2024-05-01T10:20:30.000Z"})");

    struct Refused {
        const char* json;
        const char* key;
    };
    // The cases are a missing time, an unreadable time, and a null inside props. The last is why
    // the drainer strips top-level nulls before it builds a batch.
    for (const auto& c : {Refused{R"({"id":"E","name":"n"})", "occurred_at"},
                          Refused{R"({"id":"E","name":"n","occurred_at":"soon"})", "occurred_at"},
                          Refused{R"({"id":"E","name":"n","occurred_at":"2024-05-01T10:20:30Z",)"
                                  R"("props":{"referrer_route":null}})",
                                  "props"}}) {
        SCOPED_TRACE(c.json);
        try {
            IngestEventsRequestBatchInner::fromJson(Json::parse(c.json));
            ADD_FAILURE() << "decoded";
        } catch (const api::WireDecodeError& e) {
            EXPECT_EQ(e.key(), std::optional<QString>(c.key));
        }
    }

    const auto reply = EventsStore202Response::fromJson(
        Json::parse(R"({"data":{"accepted":2.0,"dropped_opted_out":0}})"));
    // A whole number written as 2.0 is accepted for an integer field.
    EXPECT_EQ(reply.data.accepted, 2);
    try {
        EventsStore202Response::fromJson(Json::parse(R"({"data":{"accepted":3}})"));
        ADD_FAILURE() << "decoded";
    } catch (const api::WireDecodeError& e) {
        // The error names the nested record that failed, not the outer response being decoded.
        EXPECT_EQ(e.record(), "EventsStore202ResponseData");
        EXPECT_EQ(e.key(), std::optional<QString>("dropped_opted_out"));
    }
}

} // namespace
} // namespace zuvo::data::test
