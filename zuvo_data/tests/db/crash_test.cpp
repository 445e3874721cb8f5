/*
 * Tests that the SQLite file keeps its data when a writing process is killed, and that two
 * processes can write to it at once. Both tests start the ZUVO_CRASH_CHILD program on the
 * fixture's database path and wait for its first output line before going on, so the child is
 * known to be writing. The first test treats the child's output lines as acknowledgements and
 * compares them with what the reopened file holds. The second writes through the queue itself and
 * then adds up its own rows.
 */
#include "db_fixture.h"
#include "zuvo_data/src/queue/mutation_queue.h"
#include "zuvo_data/src/queue/queued_progress_repository.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace zuvo::data::test {
namespace {

// A child appending outbox rows, telemetry events and progress reports is killed (SIGKILL) at
// random moments; after each kill the file must open with every acknowledged append in place
// and unchanged, and every acknowledged watched second counted in its lesson's rows.
TEST_F(DbFixture, KilledWhileAppendingLosesNothingAcknowledged) {
    constexpr int runs = 50;
    // These three collections live outside the loop and the file is reused, so each run also
    // checks again what earlier runs acknowledged.
    QHash<QString, QString> keys; // acknowledged idempotency key -> path
    QSet<QString> events;
    QHash<QString, qint64> watched; // path -> acknowledged seconds
    // A fixed seed repeats the same sequence of delays, though process timing still varies.
    QRandomGenerator random(20241218);
    QElapsedTimer clock;
    clock.start();

    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(ZUVO_CRASH_CHILD), {path(), QStringLiteral("R%1").arg(run)});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Let it append for a while: until its first acknowledgement, then a random moment.
        QElapsedTimer waiting;
        waiting.start();
        while (!child.canReadLine() && waiting.elapsed() < 10000) {
            child.waitForReadyRead(20);
        }
        // The upper bound is exclusive, so the delay is 0 to 39 ms.
        QThread::msleep(random.bounded(0, 40));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        // Confirms that the child was really cut off and had not ended by itself before the kill.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        int acknowledged = 0;
        for (const QByteArray& line : lines) {
            // The recognised lines are "M key path", "E id" and "P path". The empty piece after
            // the last newline matches none of them.
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3 && parts[0] == "M") {
                keys.insert(QString::fromLatin1(parts[1]), QString::fromLatin1(parts[2]));
                ++acknowledged;
            } else if (parts.size() == 2 && parts[0] == "E") {
                events.insert(QString::fromLatin1(parts[1]));
                ++acknowledged;
            } else if (parts.size() == 2 && parts[0] == "P") {
                // Each P line stands for one watched second, so three lines for a path make 3.
                // They do not raise the acknowledged count, which needs at least one M or E line.
                ++watched[QString::fromLatin1(parts[1])];
            }
        }
        EXPECT_GT(acknowledged, 0);

        ZuvoDatabase db(path());
        const auto mutations = sync(db.pendingMutations().select());
        const auto buffered = sync(db.analyticEvents().select());
        EXPECT_EQ(sync(db.query("PRAGMA integrity_check")).at(0).text(0), "ok");
        QHash<QString, QString> stored;
        QHash<QString, qint64> storedSeconds;
        for (const auto& m : mutations) {
            stored.insert(m.idempotencyKey, m.path);
            if (const auto body = MutationQueue::decodeBody(m.body)) {
                // A lesson's seconds may be spread over several rows, so they are summed by path;
                // a body without the key adds 0.
                storedSeconds[m.path] += body->value("watched_delta_seconds", qint64(0));
            }
        }
        for (auto it = watched.cbegin(); it != watched.cend(); ++it) {
            // At least, not exactly: the child can be killed after storing a second but before its
            // line gets out.
            EXPECT_GE(storedSeconds.value(it.key()), it.value()) << it.key().toStdString();
        }
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            ASSERT_TRUE(stored.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(stored.value(it.key()), it.value());
        }
        QSet<QString> storedEvents;
        for (const auto& e : buffered) {
            storedEvents.insert(e.eventId);
        }
        for (const auto& id : events) {
            ASSERT_TRUE(storedEvents.contains(id)) << id.toStdString();
        }
    }
    EXPECT_LT(clock.elapsed(), 60000);
}

// Another window's process writes to the file all the while: every report and row of this
// one still lands, none fails with "database is locked".
TEST_F(DbFixture, WritesWaitForAnotherProcessWritingTheSameFile) {
    ZuvoDatabase db(path());
    sync(db.query("SELECT 1"));
    QProcess child;
    child.start(QStringLiteral(ZUVO_CRASH_CHILD), {path(), QStringLiteral("other")});
    ASSERT_TRUE(child.waitForStarted(10000));
    // Also ends if the child exits early, so a failed start does not leave the test waiting.
    while (!child.canReadLine() && child.state() == QProcess::Running) {
        child.waitForReadyRead(20);
    }

    MutationQueue queue(db);
    QueuedProgressRepository progress(queue);
    constexpr int reports = 150;
    // Far from the child's lessons.
    constexpr qint64 lesson = 3'000'000'000;
    int failed = 0;
    std::string firstError;
    for (int i = 0; i < reports; ++i) {
        try {
            sync(progress.record(lesson, std::chrono::seconds(i), std::chrono::seconds(1)));
            // True for i = 0, 10, ... 140, which gives 15 rows, the reports / 10 expected at the
            // end. They use the next lesson's path to stay out of the sum of seconds.
            if (i % 10 == 0) {
                sync(queue.enqueue({{"i", i}}, QueuedProgressRepository::pathFor(lesson + 1)));
            }
        } catch (const DatabaseError& e) {
            // Failures are counted and the loop goes on, so the final check reports how many
            // writes failed along with the first message.
            if (failed++ == 0) {
                firstError = e.what();
            }
        }
    }
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(failed, 0) << firstError;

    qint64 seconds = 0;
    int rows = 0;
    for (const auto& m : sync(db.pendingMutations().select(
             Condition::equals("path", QueuedProgressRepository::pathFor(lesson))))) {
        // Adds up seconds instead of counting rows, so the check holds however the reports are
        // divided among rows. Each report adds 1, so 150 reports without a failure give 150.
        seconds += MutationQueue::decodeBody(m.body)->value("watched_delta_seconds", qint64(0));
    }
    for (const auto& m : sync(db.pendingMutations().select(
             Condition::equals("path", QueuedProgressRepository::pathFor(lesson + 1))))) {
        rows += m.body ? 1 : 0;
    }
    EXPECT_EQ(seconds, reports - failed);
    EXPECT_EQ(rows, reports / 10);
}

} // namespace
} // namespace zuvo::data::test
