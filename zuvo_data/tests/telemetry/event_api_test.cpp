/*
 * Runs the telemetry drain end to end: events go into a buffer over a temporary database, an
 * EventDrainer takes them out as a batch, and the EventApi sender posts that batch over the
 * signed-in HTTP client to the fake service. The service's answer decides what becomes of the
 * rows. An accepted batch is deleted, while an error or an undecodable reply leaves it stored with
 * its attempts counted.
 */
#include "zuvo_data/src/telemetry/event_sender.h"
#include "zuvo_testing/src/fake_service_fixture.h"

#include "telemetry_fixture.h"

namespace zuvo::data::test {
namespace {

using testing::Answer;

// The telemetry drain over the real shared client, against the local fake service.
class EventApiTest : public zuvo::testing::SignedInServiceTest {
protected:
    EventApiTest() {
        client_ = apiClient();
        drainer_ = std::make_unique<EventDrainer>(
            buffer_, eventApiSender(std::make_shared<EventApi>(client_)), [] { return false; });
    }
    EventDrainer& drainer() { return *drainer_; }
    QList<db::AnalyticEvent> rows() { return sync(db_.analyticEvents().select({}, "\"id\"")); }

    // Declaration order matters: the database file lives in dir_, the buffer refers to db_ and the
    // drainer to buffer_, so members are built in that order and destroyed in reverse.
    QTemporaryDir dir_;
    std::shared_ptr<api::HttpClient> client_;
    ZuvoDatabase db_{dir_.filePath("zuvo.sqlite")};
    EventBuffer buffer_{db_};
    std::unique_ptr<EventDrainer> drainer_;
    // The 750 ms are there to be lost: the expected body carries 10:20:30.000Z.
    const QDateTime at_ = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 750), Qt::UTC);
};

TEST_F(EventApiTest, ABatchIsPostedAndForgottenOnceAccepted) {
    service().script("POST", "/api/v1/events",
                     Answer::json(202, R"({"data":{"accepted":2,"dropped_opted_out":0}})"));
    // The null referrer_route is stored but left out of the posted props.
    sync(buffer_.add(event("01A", at_, core::TelemetryCategory::product,
                           {{"route", "/courses"}, {"referrer_route", nullptr}}),
                     "S1"));
    sync(buffer_.add(event("01B", at_.addSecs(1), core::TelemetryCategory::operational), "S1"));

    EXPECT_EQ(sync(drainer().drain()), 2);
    const auto sent = service().requestsTo("POST", "/api/v1/events");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("authorization"), std::optional<QByteArray>("Bearer T1"));
    EXPECT_EQ(
        sent[0].body,
        R"({"batch":[{"id":"01A","name":"screen.viewed","occurred_at":"2024-05-01T10:20:30.000Z",)"
        R"("session_id":"S1","props":{"route":"/courses"}},)"
        R"({"id":"01B","name":"screen.viewed","occurred_at":"2024-05-01T10:20:31.000Z",)"
        R"("session_id":"S1","props":{}}]})");
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(EventApiTest, AnErrorOrAReplyThatDoesNotDecodeKeepsTheBatch) {
    sync(buffer_.add(event("01A", at_), "S1"));
    for (const auto& answer : {Answer::problem(500, "boom"), Answer::json(202, R"({"data":{}})")}) {
        SCOPED_TRACE(answer.status);
        // This buffer has no clock the test can move, so the back-off from the previous round is
        // cleared by hand; otherwise the second drain would find nothing due.
        sync(db_.execute("UPDATE analytic_events SET next_attempt_at = NULL"));
        service().script("POST", "/api/v1/events", answer);
        EXPECT_EQ(sync(drainer().drain()), 0);
        ASSERT_EQ(rows().size(), 1);
    }
    // One attempt for the 500 and one for the 202 whose data lacks its counts: a success status
    // alone does not release the batch.
    EXPECT_EQ(rows().at(0).attempts, 2);
}

} // namespace
} // namespace zuvo::data::test
