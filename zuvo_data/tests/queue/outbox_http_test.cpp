/*
 * Runs the outbox through the real HTTP sender and shared client against a local scripted service.
 * Progress reports become rows, a drain posts them, and the tests check what arrived, what the
 * report says and which rows remain. Row paths start at /v1 while the service sees them under
 * /api/v1. The base fixture supplies the signed-in session, whose stored token also tells the
 * drainer whether it may send.
 */
#include "zuvo_data/src/queue/outbox_http_sender.h"
#include "zuvo_testing/src/fake_service_fixture.h"

#include "outbox_fixture.h"

namespace zuvo::data::test {
namespace {

using testing::Answer;

// The outbox over the real shared client, against the local fake service.
class OutboxHttpTest : public zuvo::testing::SignedInServiceTest {
protected:
    OutboxHttpTest() {
        // The client comes from the base fixture, and the sender needs it, so the drainer is built
        // in the body once the queue member exists.
        client_ = apiClient();
        drainer_ = std::make_unique<MutationDrainer>(queue_, httpOutboxSender(client_),
                                                     storedAccessToken(tokens_));
    }
    MutationDrainer& drainer() { return *drainer_; }

    QTemporaryDir dir_;
    std::shared_ptr<api::HttpClient> client_;
    // Database, queue and drainer are declared in order of dependence, since each holds on to the
    // one before and must be destroyed first.
    ZuvoDatabase db_{dir_.filePath("zuvo.sqlite")};
    MutationQueue queue_{db_};
    std::unique_ptr<MutationDrainer> drainer_;
    QueuedProgressRepository progress_{queue_};
};

TEST_F(OutboxHttpTest, AQueuedReportIsPostedWithItsKeyAndTheBearerToken) {
    service().script("POST", "/api/v1/lessons/42/progress", Answer::json(200, "{}"));
    sync(progress_.record(42, std::chrono::seconds(100), std::chrono::seconds(20)));
    // Folds into the unsent row of the same lesson: the position becomes 130 and the watched time
    // 20 + 30 = 50, so a single request goes out.
    sync(progress_.record(42, std::chrono::seconds(130), std::chrono::seconds(30)));
    // Taken before the drain deletes the row, to compare with the header that arrives.
    const QString key = sync(db_.pendingMutations().select()).at(0).idempotencyKey;

    EXPECT_EQ(sync(drainer().drain()), (DrainReport{1, 0, false}));
    const auto sent = service().requestsTo("POST", "/api/v1/lessons/42/progress");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("idempotency-key"), std::optional<QByteArray>(key.toUtf8()));
    EXPECT_EQ(sent[0].header("authorization"), std::optional<QByteArray>("Bearer T1"));
    EXPECT_EQ(sent[0].header("content-type"), std::optional<QByteArray>("application/json"));
    EXPECT_EQ(sent[0].body, R"({"position_seconds":130,"watched_delta_seconds":50})");
    EXPECT_TRUE(sync(db_.pendingMutations().select()).isEmpty());
}

TEST_F(OutboxHttpTest, ARefusedRowIsDroppedAndTheNextOneSent) {
    service().script("POST", "/api/v1/lessons/1/progress", Answer::problem(409, "conflict"));
    service().script("POST", "/api/v1/lessons/2/progress", Answer::json(201, "{}"));
    sync(progress_.record(1, std::chrono::seconds(1), std::chrono::seconds(1)));
    sync(progress_.record(2, std::chrono::seconds(1), std::chrono::seconds(1)));
    EXPECT_EQ(sync(drainer().drain()), (DrainReport{1, 1, false}));
    // The later success does not clear the error left by the refused row.
    EXPECT_EQ(drainer().lastError(), std::optional<QString>("refused: 409"));
}

TEST_F(OutboxHttpTest, ALostSessionDropsTheRowOnceThenTheOutboxWaits) {
    service().script("POST", "/api/v1/lessons/1/progress", Answer::problem(401, "unauthenticated"));
    // Scripted but not expected to be used: a request to lesson 2 would show that the drain went
    // on after the session was lost.
    service().script("POST", "/api/v1/lessons/2/progress", Answer::problem(401, "unauthenticated"));
    sync(progress_.record(1, std::chrono::seconds(1), std::chrono::seconds(1)));
    sync(progress_.record(2, std::chrono::seconds(1), std::chrono::seconds(1)));
    // The 401 drops the first row and ends the session, so the drain ends before the second. It is
    // not marked as stopped early, because no row was deferred. With the fake sender the sign-in
    // flag stays true, and there the next row is still sent.
    EXPECT_EQ(sync(drainer().drain()), (DrainReport{0, 1, false}));
    EXPECT_EQ(drainer().lastError(), std::optional<QString>("refused: 401"));
    EXPECT_EQ(sessionExpiredCalls, 1);
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/lessons/2/progress").size(), 0);
    // Signed out now: the second row stays for the next session.
    service().clearRequests();
    // The request log was cleared just before, so an empty log speaks for this drain alone.
    EXPECT_EQ(sync(drainer().drain()), (DrainReport{0, 0, false}));
    EXPECT_TRUE(service().requests().isEmpty());
    EXPECT_EQ(sync(db_.pendingMutations().select()).size(), 1);
}

TEST_F(OutboxHttpTest, AnUnreachableServiceDefersTheRow) {
    // Stopped before the drain, so the client gets no connection and the row meets a transport
    // failure, not a status.
    service().stop();
    sync(progress_.record(1, std::chrono::seconds(1), std::chrono::seconds(1)));
    const auto report = sync(drainer().drain());
    EXPECT_EQ(report, (DrainReport{0, 0, true}));
    const auto row = sync(db_.pendingMutations().select()).at(0);
    // Unlike a signed-out drain, a failed connection counts as an attempt and the row is kept for
    // a later one.
    EXPECT_EQ(row.attempts, 1);
    EXPECT_EQ(row.lastError, std::optional<QString>("connectionError"));
}

} // namespace
} // namespace zuvo::data::test
