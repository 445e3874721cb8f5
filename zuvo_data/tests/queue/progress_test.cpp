#include "outbox_fixture.h"

#include <functional>
#include <limits>

namespace zuvo::data::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

using ProgressTest = OutboxFixture;

// The body a row holds for one report.
std::optional<QString> stored(int positionSeconds, int watchedDeltaSeconds) {
    return QStringLiteral(R"({"position_seconds":%1,"watched_delta_seconds":%2})")
        .arg(positionSeconds)
        .arg(watchedDeltaSeconds);
}

TEST_F(ProgressTest, ConsecutiveReportsShareOneRow) {
    sync(progress_.record(42, seconds(100), seconds(20)));
    sync(progress_.record(42, seconds(130), seconds(30)));
    const auto all = rows();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].path, "/v1/lessons/42/progress");
    EXPECT_EQ(all[0].method, "POST");
    EXPECT_EQ(all[0].body, stored(130, 50));
}

TEST_F(ProgressTest, DurationsAreTruncatedToWholeSeconds) {
    sync(progress_.record(7, milliseconds(90700), milliseconds(400)));
    EXPECT_EQ(rows().at(0).body, stored(90, 0));
}

TEST(ProgressBodyTest, WrittenTextIsWhatTheEncoderGives) {
    const std::pair<milliseconds, milliseconds> cases[] = {
        {milliseconds(0), milliseconds(0)},
        {milliseconds(-1500), milliseconds(-999)},
        {milliseconds(90700), milliseconds(400)},
        {milliseconds(std::numeric_limits<qint64>::max()),
         milliseconds(std::numeric_limits<qint64>::min())},
    };
    for (const auto& [position, delta] : cases) {
        const auto whole = [](milliseconds d) {
            return std::chrono::duration_cast<seconds>(d).count();
        };
        nlohmann::ordered_json body = nlohmann::ordered_json::object();
        body["position_seconds"] = whole(position);
        body["watched_delta_seconds"] = whole(delta);
        EXPECT_EQ(QueuedProgressRepository::bodyText(position, delta),
                  MutationQueue::encodeBody(body))
            << position.count() << " " << delta.count();
    }
    EXPECT_EQ(QueuedProgressRepository::pathFor(-3), "/v1/lessons/-3/progress");
}

TEST_F(ProgressTest, AnHourIsTheMostOneRowReports) {
    sync(progress_.record(1, seconds(10), seconds(3500)));
    sync(progress_.record(1, seconds(20), seconds(100)));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].body, stored(20, 3600));
    sync(progress_.record(1, seconds(30), seconds(1)));
    const auto all = rows();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].body, stored(30, 1));
}

TEST_F(ProgressTest, ADeferredRowIsNeverAmended) {
    sync(progress_.record(1, seconds(10), seconds(20)));
    setAttempts(rows().at(0).id, 1);
    sync(progress_.record(1, seconds(40), seconds(30)));
    const auto all = rows();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].body, stored(10, 20));
    EXPECT_EQ(all[1].body, stored(40, 30));
}

TEST_F(ProgressTest, OtherLessonsGetTheirOwnRows) {
    sync(progress_.record(1, seconds(10), seconds(20)));
    sync(progress_.record(2, seconds(10), seconds(20)));
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(ProgressTest, AReportDuringTheRowsSendStartsANewRowAndNothingIsLost) {
    sync(progress_.record(5, seconds(100), seconds(20)));
    Gate gate;
    gate_ = &gate;
    auto drain = drainer_.drain();
    while (!gate.holding()) {
        QCoreApplication::processEvents();
    }
    sync(progress_.record(5, seconds(130), seconds(30)));
    gate.open();
    EXPECT_EQ(sync(std::move(drain)), (DrainReport{1, 0, false}));

    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].body->dump(), R"({"position_seconds":100,"watched_delta_seconds":20})");
    const auto left = rows();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].body, stored(130, 30));
}

// A second window on the same home: its own connection to the file, queue and drainer.
struct OtherWindow {
    explicit OtherWindow(const QString& path, std::function<QDateTime()> clock)
        : db(path), queue(db, QRandomGenerator::system(), clock),
          drainer(
              queue,
              [this](OutboxRequest r) -> QCoro::Task<> {
                  sent.append(r);
                  co_return;
              },
              []() -> QCoro::Task<bool> { co_return true; }, clock),
          progress(queue) {}
    ZuvoDatabase db;
    MutationQueue queue;
    QList<OutboxRequest> sent;
    MutationDrainer drainer;
    QueuedProgressRepository progress;
};

// While this window sends a row, the other window's report starts a row of its own and its
// drain passes the row by: the service gets every second once.
TEST_F(ProgressTest, AnotherWindowLeavesTheRowBeingSentAlone) {
    sync(progress_.record(5, seconds(100), seconds(30)));
    OtherWindow other(dir_.filePath("zuvo.sqlite"), [this] { return now_; });
    Gate gate;
    gate_ = &gate;
    auto drain = drainer_.drain();
    while (!gate.holding()) {
        QCoreApplication::processEvents();
    }
    sync(other.progress.record(5, seconds(150), seconds(20)));
    EXPECT_EQ(sync(other.drainer.drain()), (DrainReport{1, 0, false}));
    gate.open();
    EXPECT_EQ(sync(std::move(drain)), (DrainReport{1, 0, false}));

    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].body->dump(), R"({"position_seconds":100,"watched_delta_seconds":30})");
    ASSERT_EQ(other.sent.size(), 1);
    EXPECT_EQ(other.sent[0].body->dump(), R"({"position_seconds":150,"watched_delta_seconds":20})");
    EXPECT_NE(other.sent[0].idempotencyKey, sent_[0].idempotencyKey);
    EXPECT_TRUE(rows().isEmpty());
}

// A body changed under a send by something that does not mark rows (an older build in the
// other window): the sent row is not deleted with what it did not carry.
TEST_F(ProgressTest, ARowWhoseBodyChangedDuringItsSendStays) {
    sync(progress_.record(5, seconds(100), seconds(30)));
    SqliteConnection other(dir_.filePath("zuvo.sqlite"));
    Gate gate;
    gate_ = &gate;
    auto drain = drainer_.drain();
    while (!gate.holding()) {
        QCoreApplication::processEvents();
    }
    other.execute(QStringLiteral("UPDATE pending_mutations SET body = ?"), {*stored(150, 50)});
    gate.open();
    EXPECT_EQ(sync(std::move(drain)), (DrainReport{1, 0, false}));
    const auto left = rows();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].body, stored(150, 50));
    EXPECT_EQ(left[0].nextAttemptAt, std::nullopt);
}

TEST_F(ProgressTest, AReportAmendedAfterTheDrainListedTheRowIsSentWithIt) {
    sync(progress_.record(5, seconds(100), seconds(20)));
    // The drain lists the row, then the amend lands before the row is marked and read again.
    auto drain = drainer_.drain();
    auto record = progress_.record(5, seconds(130), seconds(30));
    EXPECT_EQ(sync(std::move(drain)).sentCount, 1);
    sync(std::move(record));
    int total = 0;
    for (const auto& r : sent_) {
        total += r.body->at("watched_delta_seconds").get<int>();
    }
    for (const auto& r : rows()) {
        total += MutationQueue::decodeBody(r.body)->at("watched_delta_seconds").get<int>();
    }
    EXPECT_EQ(total, 50);
}

// "Newest" is by queued time, then id, even when the clock went back between two rows.
TEST_F(ProgressTest, ReportsFoldIntoTheLatestQueuedRow) {
    sync(progress_.record(3, seconds(10), seconds(3600)));
    now_ = now_.addSecs(-3600);
    sync(progress_.record(3, seconds(20), seconds(5))); // the first row is full: a second one
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(sync(queue_.newestUnsent("/v1/lessons/3/progress"))->id, rows().at(0).id);
    // Neither goes into the second row, which was queued earlier.
    sync(progress_.record(3, seconds(30), seconds(7)));
    const auto all = rows();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].body, stored(20, 5));
}

// Rows written by other statements between two reports are read anew.
TEST_F(ProgressTest, AReportSeesRowsWrittenSinceTheLastOne) {
    sync(progress_.record(8, seconds(10), seconds(20)));
    sync(db_->execute(
        "INSERT INTO pending_mutations (method, path, body, idempotency_key, queued_at) "
        "VALUES ('POST', '/v1/lessons/4/progress', ?, 'k4', 0)",
        {QStringLiteral(R"({"position_seconds":1,"watched_delta_seconds":1})")}));
    sync(progress_.record(4, seconds(30), seconds(5)));
    const auto all = rows();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].idempotencyKey, "k4");
    EXPECT_EQ(all[1].body, stored(30, 6));
}

TEST_F(ProgressTest, ADatabaseFailureFailsTheRecord) {
    sync(db_->close());
    EXPECT_THROW(sync(progress_.record(1, seconds(1), seconds(1))), DatabaseError);
}

} // namespace
} // namespace zuvo::data::test
