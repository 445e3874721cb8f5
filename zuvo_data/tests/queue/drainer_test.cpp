/*
 * Drives the drainer over a real queue table with a scripted sender and a clock the tests move by
 * hand. A typical test queues rows, sets the sender's answers, runs a drain to its end, then
 * compares the report, the requests the sender saw and the rows left behind. Answers are used up
 * in order, so the order of queuing decides which row meets which answer. Back-off is checked by
 * moving the clock, without real waiting.
 */
#include "outbox_fixture.h"

#include <QRegularExpression>

namespace zuvo::data::test {
namespace {

using std::chrono::seconds;

using DrainerTest = OutboxFixture;

TEST_F(DrainerTest, AnEmptyOutboxSendsNothing) {
    // The report reads as rows sent, rows dropped, and whether a deferral stopped the drain early.
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 0, false}));
    EXPECT_TRUE(sent_.isEmpty());
}

TEST_F(DrainerTest, SendsTheRowAsQueued) {
    sync(queue_.enqueue({{"position_seconds", 130}, {"watched_delta_seconds", 50}},
                        "/v1/lessons/42/progress"));
    // Read before the drain, because a sent row is deleted and its key goes with it.
    const auto row = rows().at(0);
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{1, 0, false}));
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].method, "POST");
    EXPECT_EQ(sent_[0].path, "/v1/lessons/42/progress");
    EXPECT_EQ(sent_[0].idempotencyKey, row.idempotencyKey);
    EXPECT_EQ(sent_[0].body->dump(), R"({"position_seconds":130,"watched_delta_seconds":50})");
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(DrainerTest, KeysAreRandomVersionFourUuids) {
    const QRegularExpression uuid(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    // A set folds duplicates together, so a size of 20 means no key came up twice.
    QSet<QString> keys;
    for (int i = 0; i < 20; ++i) {
        keys.insert(MutationQueue::newIdempotencyKey(*QRandomGenerator::system()));
    }
    EXPECT_EQ(keys.size(), 20);
    for (const auto& k : keys) {
        EXPECT_TRUE(uuid.match(k).hasMatch()) << k.toStdString();
    }
}

TEST_F(DrainerTest, ADeferredRowStopsTheDrainAndTheRowsAfterItWait) {
    queueRow("/a");
    queueRow("/b");
    queueRow("/c");
    // The first answer lets /a through and the 503 defers /b. The drain stops there, so /c never
    // reaches the sender and only two requests are logged.
    answers_ = {0, 503};
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{1, 0, true}));
    ASSERT_EQ(sent_.size(), 2);
    EXPECT_EQ(sent_[1].path, "/b");
    const auto left = rows();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].path, "/b");
    EXPECT_EQ(left[0].attempts, 1);
    EXPECT_EQ(left[0].lastError, std::optional<QString>("badResponse"));
    EXPECT_EQ(left[0].nextAttemptAt, now_.addSecs(30));
    EXPECT_EQ(left[1].path, "/c");
    // Waiting behind a deferred row costs no attempt.
    EXPECT_EQ(left[1].attempts, 0);
}

TEST_F(DrainerTest, AnswersDecideSentRefusedOrDeferred) {
    // One answer for the first row, with the report and last error expected once the drain has
    // ended.
    struct Case {
        int answer;
        DrainReport report;
        std::optional<QString> lastError;
    };
    const QList<Case> cases = {
        {422, {1, 1, false}, "refused: 422"},  {404, {1, 1, false}, "refused: 404"},
        {409, {1, 1, false}, "refused: 409"},  {400, {1, 1, false}, "refused: 400"},
        {401, {1, 1, false}, "refused: 401"},  {302, {2, 0, false}, "badResponse"},
        {408, {0, 0, true}, "badResponse"},    {425, {0, 0, true}, "badResponse"},
        {429, {0, 0, true}, "badResponse"},    {500, {0, 0, true}, "badResponse"},
        {-1, {0, 0, true}, "connectionError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Without the wipe, rows kept by a deferring case such as 408 would still be there in the
        // next case and upset its counts.
        sync(db_->wipe());
        queueRow("/first");
        queueRow("/second");
        // Only the first request meets this answer. The second finds the list empty and succeeds,
        // so a drain that goes on past a 422 reports one sent and one dropped.
        answers_ = {c.answer};
        EXPECT_EQ(sync(drainer_.drain()), c.report);
        EXPECT_EQ(drainer_.lastError(), c.lastError);
        // A stopped drain keeps both rows: the deferred one and the one it never reached.
        EXPECT_EQ(rows().size(), c.report.stoppedEarly ? 2 : 0);
    }
}

TEST_F(DrainerTest, DeferralsBackOffAndTheTwelfthIsTheLast) {
    queueRow();
    // The wait doubles from 30 seconds and is capped at 1800: the sixth is 960, and the seventh
    // would be 1920.
    const seconds expected[] = {seconds(30),   seconds(60),   seconds(120),  seconds(240),
                                seconds(480),  seconds(960),  seconds(1800), seconds(1800),
                                seconds(1800), seconds(1800), seconds(1800), seconds(1800)};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        answers_ = {503};
        EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 0, true}));
        const auto row = rows().at(0);
        EXPECT_EQ(row.attempts, n);
        EXPECT_EQ(row.nextAttemptAt, now_.addSecs(expected[n - 1].count()));
        // Not due before its time.
        now_ = now_.addSecs(expected[n - 1].count() - 1);
        // One second early the row is passed by. That is not a deferral, so the report is empty
        // and not marked as stopped.
        EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 0, false}));
        // This second brings the clock exactly to the next attempt time, where the row must
        // already count as due in the next round.
        now_ = now_.addSecs(1);
    }
    EXPECT_EQ(sent_.size(), 12);
    // With twelve attempts used up, the row is dropped without a request. The answer list is
    // empty, so a thirteenth request would have succeeded and shown up as sent.
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 1, false}));
    EXPECT_EQ(sent_.size(), 12);
    EXPECT_TRUE(rows().isEmpty());
    // A large count must stay at the cap, though doubling 30 that often would overflow 64 bits.
    EXPECT_EQ(MutationQueue::backoffFor(100), seconds(1800));
}

TEST_F(DrainerTest, ARowDueLaterIsSkippedForAYoungerDueRow) {
    const qint64 older = queueRow("/older");
    now_ = now_.addSecs(5);
    queueRow("/younger");
    // Failing the older row at the present time makes it due 30 seconds from now, so only the
    // younger one can go.
    sync(queue_.fail(older, "receiveTimeout", now_));
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{1, 0, false}));
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].path, "/younger");
}

// Deferred with the clock 300 days ahead, then the clock is put right: a next attempt further
// ahead than the longest back-off is due at once; one within it still waits.
TEST_F(DrainerTest, ARowDeferredWhileTheClockWasAheadIsDueOnceItIsRight) {
    const QDateTime right = now_;
    const qint64 ahead = queueRow("/ahead");
    const qint64 waiting = queueRow("/waiting");
    // The first deferral adds 30 seconds, so this row is due 300 days and 30 seconds ahead, far
    // beyond the 1800 second limit.
    sync(queue_.fail(ahead, "connectionError", right.addDays(300)));
    // 1770 plus the 30 second back-off is exactly 1800 ahead. A row right at the limit still
    // waits.
    sync(queue_.fail(waiting, "connectionError", right.addSecs(1800 - 30)));
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{1, 0, false}));
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].path, "/ahead");
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().at(0).id, waiting);
}

TEST_F(DrainerTest, FailOfAGoneRowChangesNothing) {
    const qint64 id = queueRow();
    sync(queue_.complete(id));
    // A late failure must not bring back a row that was already completed.
    sync(queue_.fail(id, "x", now_));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(DrainerTest, ADrainWhileOneRunsCompletesAtOnceEmpty) {
    queueRow();
    Gate gate;
    gate_ = &gate;
    auto first = drainer_.drain();
    // The event loop has to turn until the first drain is inside the sender; only then is the
    // second call sure to overlap it.
    while (!gate.holding()) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 0, false}));
    gate.open();
    // The first drain is finished before the test returns, because the sender waits on a gate that
    // is local to this function.
    EXPECT_EQ(sync(std::move(first)), (DrainReport{1, 0, false}));
    EXPECT_EQ(sent_.size(), 1);
}

TEST_F(DrainerTest, SignedOutDrainsSendNothingAndKeepTheRows) {
    queueRow();
    signedIn_ = false;
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 0, false}));
    EXPECT_TRUE(sent_.isEmpty());
    // Being signed out uses up no attempt, so the row goes out in full standing after the next
    // sign-in.
    EXPECT_EQ(rows().at(0).attempts, 0);
    signedIn_ = true;
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{1, 0, false}));
}

TEST_F(DrainerTest, ARowWhoseBodyIsNotJsonIsDroppedNotStuck) {
    queueRow("/broken");
    queueRow("/fine");
    // Written by SQL because enqueue takes a JSON value and could not store this text.
    sync(db_->execute("UPDATE pending_mutations SET body = '{not json' WHERE path = '/broken'"));
    // The broken row counts as dropped without reaching the sender, and the drain goes on to the
    // next one.
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{1, 1, false}));
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].path, "/fine");
}

TEST_F(DrainerTest, ADatabaseFailureEndsTheDrainEmptyAndFreesIt) {
    queueRow();
    sync(db_->close());
    // The database error ends in an empty report and is not thrown to the caller. The busy mark
    // must be cleared on this path too, or later drains would return at once.
    EXPECT_EQ(sync(drainer_.drain()), (DrainReport{0, 0, false}));
    EXPECT_FALSE(drainer_.isBusy());
}

TEST_F(DrainerTest, TheKeyStaysAcrossDeferrals) {
    queueRow();
    const QString key = rows().at(0).idempotencyKey;
    answers_ = {503};
    sync(drainer_.drain());
    // Moves past the first back-off of 30 seconds, so the second drain sends the same row again,
    // this time with success.
    now_ = now_.addSecs(30);
    sync(drainer_.drain());
    ASSERT_EQ(sent_.size(), 2);
    EXPECT_EQ(sent_[0].idempotencyKey, key);
    EXPECT_EQ(sent_[1].idempotencyKey, key);
}

} // namespace
} // namespace zuvo::data::test
