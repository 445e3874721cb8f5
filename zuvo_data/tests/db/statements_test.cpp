/*
 * Runs statements and whole jobs through an open ZuvoDatabase and checks their results, their
 * order and how they share transactions. Typed inserts, updates and selects go through the table
 * objects, while run hands a job the connection itself on another thread. The transaction tests
 * queue several jobs before awaiting the first, since grouping only shows when jobs wait together.
 * Later tests cover text binding, callers that resume from one group, and databases that are
 * closed or cannot be opened.
 */
#include "db_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <algorithm>

namespace zuvo::data::test {
namespace {

class StatementsTest : public DbFixture {
protected:
    void SetUp() override { db_ = openDb(); }

    // Returns the id of the new row. The key must be new to the table, or the insert throws
    // because of the UNIQUE constraint.
    qint64 addMutation(const QString& key) {
        return sync(db_->pendingMutations().insert(db::PendingMutationChanges::insert(
            "POST", "/p", std::nullopt, key, QDateTime::currentDateTime())));
    }

    std::unique_ptr<ZuvoDatabase> db_;
};

TEST_F(StatementsTest, DateTimesAreWholeSecondsReadBackAsLocalTime) {
    // The two times differ only in their milliseconds, 900 and 100. Both are stored as the second
    // of 12:00:00, so a search with the encoded form of one finds both rows; rounding 900 up would
    // break that.
    const QDateTime at(QDate(2024, 5, 1), QTime(12, 0, 0, 900), Qt::LocalTime);
    const QDateTime sameSecond(QDate(2024, 5, 1), QTime(12, 0, 0, 100), Qt::LocalTime);
    sync(db_->pendingMutations().insert(
        db::PendingMutationChanges::insert("POST", "/a", std::nullopt, "k1", at)));
    sync(db_->pendingMutations().insert(
        db::PendingMutationChanges::insert("POST", "/b", std::nullopt, "k2", sameSecond)));

    const auto stored = sync(db_->query("SELECT queued_at FROM pending_mutations"));
    EXPECT_EQ(stored.at(0).integer(0), at.toSecsSinceEpoch());
    const auto rows = sync(
        db_->pendingMutations().select(Condition::equals("queued_at", encodeDateTime(sameSecond))));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].queuedAt, QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0), Qt::LocalTime));
    EXPECT_EQ(rows[0].queuedAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(rows[0].queuedAt.time().msec(), 0);
}

TEST_F(StatementsTest, InsertWithoutARequiredColumnFailsBeforeTheEngineNamingIt) {
    auto row =
        db::AnalyticEventChanges::insert("e1", "n", "{}", QDateTime::currentDateTime(), "s", true);
    // An emptied slot leaves the column out of the insert, and session_id has neither a default
    // nor permission to be NULL.
    row.slot(&db::AnalyticEvent::sessionId).reset();
    try {
        sync(db_->analyticEvents().insert(row));
        // Reached only if the insert does not throw. The try block stands in for EXPECT_THROW
        // because the exception's column and message are checked too.
        FAIL() << "insert succeeded";
    } catch (const MissingColumnError& e) {
        EXPECT_EQ(e.column(), "session_id");
        EXPECT_TRUE(e.message().contains("session_id"));
    }
    EXPECT_TRUE(sync(db_->analyticEvents().select()).isEmpty());
}

TEST_F(StatementsTest, LeftOutColumnsGetTheirDefaults) {
    auto event =
        db::AnalyticEventChanges::insert("e1", "n", "{}", QDateTime::currentDateTime(), "s", true);
    // With this slot empty, the true read back below comes from the column's default of 1 and not
    // from the value passed above.
    event.slot(&db::AnalyticEvent::isOptOutable).reset();
    sync(db_->analyticEvents().insert(event));
    const auto e = sync(db_->analyticEvents().select()).at(0);
    EXPECT_TRUE(e.isOptOutable);
    EXPECT_EQ(e.attempts, 0);
    EXPECT_EQ(e.nextAttemptAt, std::nullopt);

    addMutation("k");
    const auto m = sync(db_->pendingMutations().select()).at(0);
    EXPECT_EQ(m.attempts, 0);
    EXPECT_EQ(m.nextAttemptAt, std::nullopt);
    EXPECT_EQ(m.body, std::nullopt);
}

TEST_F(StatementsTest, InsertOrIgnoreAndInsertOrUpdate) {
    auto event =
        db::AnalyticEventChanges::insert("e1", "a", "{}", QDateTime::currentDateTime(), "s", true);
    sync(db_->analyticEvents().insert(event, InsertMode::orIgnore));
    event.set(&db::AnalyticEvent::name, "b");
    // The event_id "e1" is taken, so this insert is skipped: it returns 0 in place of a row id,
    // and the name stays "a".
    EXPECT_EQ(sync(db_->analyticEvents().insert(event, InsertMode::orIgnore)), 0);
    EXPECT_EQ(sync(db_->analyticEvents().select()).at(0).name, "a");

    auto copy = db::OfflineCopyChanges::insert(42, "L", "c", "C", "queued", 0, 0, 10);
    sync(db_->offlineCopies().insert(copy, InsertMode::orUpdate));
    // The same lesson id 42 meets the stored row, so the second insert updates it: status goes
    // from "queued" to "ready" and segmentsDone from 0 to 10, and there is still one row.
    copy.set(&db::OfflineCopy::status, "ready").set(&db::OfflineCopy::segmentsDone, 10);
    sync(db_->offlineCopies().insert(copy, InsertMode::orUpdate));
    const auto copies = sync(db_->offlineCopies().select());
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0], (db::OfflineCopy{42, "L", "c", "C", "ready", 0, 10, 10}));
}

TEST_F(StatementsTest, RowsAreReadByColumnNameInAnyOrder) {
    addMutation("k");
    // This is the table's column order backwards, so reading by position would put values into the
    // wrong members.
    const auto reversed =
        sync(db_->query("SELECT next_attempt_at, last_error, attempts, queued_at, "
                        "idempotency_key, body, path, method, id FROM pending_mutations"));
    EXPECT_EQ(db::PendingMutation::read(reversed.at(0)),
              sync(db_->pendingMutations().select()).at(0));
    const auto partial = sync(db_->query("SELECT id, method FROM pending_mutations"));
    // A column missing from the result is an error and does not quietly leave a default in the
    // member.
    EXPECT_THROW(db::PendingMutation::read(partial.at(0)), DatabaseError);
}

TEST_F(StatementsTest, UpdateWritesOnlyThePresentSlots) {
    const qint64 id = addMutation("k");
    // A change set made this way starts with every slot empty, so the update names body alone and
    // leaves the key and the attempts as they were.
    db::PendingMutationChanges change;
    change.set(&db::PendingMutation::body, "{}");
    sync(db_->pendingMutations().update(Condition::equals("id", id), change));
    const auto row = sync(db_->pendingMutations().selectOne(Condition::equals("id", id)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->body, std::optional<QString>("{}"));
    EXPECT_EQ(row->idempotencyKey, "k");
    EXPECT_EQ(row->attempts, 0);
}

TEST_F(StatementsTest, OutsideTextIsBoundNeverSpliced) {
    // Pasted into a quoted SQL literal, this text would end the literal and drop the table. It
    // goes through both an insert and a condition here.
    const QString hostile = "x'); DROP TABLE pending_mutations; --";
    addMutation(hostile);
    const auto rows =
        sync(db_->pendingMutations().select(Condition::equals("idempotency_key", hostile)));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].idempotencyKey, hostile);
}

TEST_F(StatementsTest, WipeEmptiesEveryTableAndKeepsTheCounters) {
    // A wipe of tables that are already empty has to succeed as well.
    sync(db_->wipe());
    addMutation("a");
    const qint64 highest = addMutation("b");
    sync(db_->execute("INSERT INTO cached_documents VALUES ('k', 'key', 'p', 1, 2)"));
    sync(db_->execute("INSERT INTO cart_lines VALUES ('1', 'course', '7', 't', 1, 100, 1)"));
    sync(db_->offlineCopies().insert(
        db::OfflineCopyChanges::insert(1, "L", "c", "C", "ready", 1, 1, 1)));
    sync(db_->analyticEvents().insert(
        db::AnalyticEventChanges::insert("e", "n", "{}", QDateTime::currentDateTime(), "s", true)));

    sync(db_->wipe());
    for (const char* table : {"cached_documents", "cart_lines", "pending_mutations",
                              "analytic_events", "offline_copies"}) {
        EXPECT_EQ(
            sync(db_->query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))))
                .at(0)
                .integer(0),
            0)
            << table;
    }
    // AUTOINCREMENT remembers the highest id ever given, here 2 for "b". Had the wipe reset that
    // counter, "c" would get id 1 again and one id would have stood for two different mutations.
    EXPECT_GT(addMutation("c"), highest);
}

TEST_F(StatementsTest, AWipeThatFailsPartWayLeavesEveryTableAsItWas) {
    addMutation("a");
    sync(db_->offlineCopies().insert(
        db::OfflineCopyChanges::insert(1, "L", "c", "C", "ready", 1, 1, 1)));
    // A temporary trigger exists only on the connection that made it, so it is created through db_
    // and not with raw. It makes the delete on offline_copies fail, and the outbox row must then
    // still be there whichever table is emptied first.
    sync(db_->execute("CREATE TEMP TRIGGER no_delete BEFORE DELETE ON offline_copies "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(sync(db_->wipe()), DatabaseError);
    EXPECT_EQ(sync(db_->pendingMutations().select()).size(), 1);
    EXPECT_EQ(sync(db_->offlineCopies().select()).size(), 1);
}

TEST_F(StatementsTest, ANullInANotNullColumnFailsTheRead) {
    // The file is changed over a second connection below, so this one has to be gone first.
    sync(db_->close());
    db_.reset();
    // A hand-edited file: the same columns without NOT NULL.
    raw("DROP TABLE cart_lines; CREATE TABLE cart_lines (id TEXT, item_type TEXT, item_ref TEXT, "
        "title TEXT, quantity INTEGER, unit_price_toman INTEGER, synced_at INTEGER);"
        "INSERT INTO cart_lines VALUES ('1', 'course', '7', NULL, 1, 100, 1);");
    // The version number was not touched, so the file opens as a current one and the NULL title is
    // only met when the row is read.
    db_ = openDb();
    EXPECT_THROW(sync(db_->cartLines().select()), DatabaseError);
}

TEST_F(StatementsTest, StatementsRunInOrderOffTheCallingThread) {
    QThread* const caller = QThread::currentThread();
    QList<int> order;
    // QCoro tasks can be moved but not copied, so they are kept in a std::vector and moved out to
    // be awaited.
    std::vector<QCoro::Task<int>> tasks;
    for (int i = 0; i < 20; ++i) {
        tasks.push_back(db_->run<int>([i, &order, caller](SqliteConnection&) {
            EXPECT_NE(QThread::currentThread(), caller);
            // The list has no lock. The test counts on jobs running one after another and reads
            // the list only when every task is done.
            order.append(i);
            return i;
        }));
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sync(std::move(tasks[i])), i);
    }
    QList<int> expected;
    for (int i = 0; i < 20; ++i) {
        expected.append(i);
    }
    EXPECT_EQ(order, expected);
}

TEST_F(StatementsTest, JobsQueuedTogetherCommitTogetherButFailAlone) {
    const auto insert = [](const char* key) {
        // The job keeps only the pointer to the key, so callers must pass text that outlives it,
        // as string literals do.
        return [key](SqliteConnection& c) {
            sql::insert(c, db::PendingMutation::table(),
                        db::PendingMutationChanges::insert("POST", "/p", std::nullopt, key,
                                                           QDateTime::currentDateTime())
                            .assignments(),
                        InsertMode::plain);
        };
    };
    auto first = db_->run<void>(insert("k1"));
    // Writes a row, then fails: its row must go too.
    auto second = db_->run<void>([insert](SqliteConnection& c) {
        insert("k2")(c);
        // The first job has already stored "k1", so this breaks the UNIQUE constraint after "k2"
        // was written. Undoing the whole group would lose "k1" as well, so only this job's own
        // work may be rolled back.
        insert("k1")(c);
    });
    auto third = db_->run<void>(insert("k3"));
    // A single statement that fails needs no savepoint to change nothing.
    auto fourth = db_->pendingMutations().insert(db::PendingMutationChanges::insert(
        "POST", "/p", std::nullopt, "k3", QDateTime::currentDateTime()));
    // All four jobs are queued before the first wait, and each task reports the result of its own
    // job, so two succeed and two throw.
    sync(std::move(first));
    EXPECT_THROW(sync(std::move(second)), DatabaseError);
    sync(std::move(third));
    EXPECT_THROW(sync(std::move(fourth)), DatabaseError);
    QStringList keys;
    for (const auto& r : sync(db_->pendingMutations().select({}, "\"id\""))) {
        keys << r.idempotencyKey;
    }
    EXPECT_EQ(keys, QStringList({"k1", "k3"}));
    // Nothing is left open.
    sync(db_->wipe());
}

// Jobs queued while a group runs join its commit, but never ahead of a job queued before them.
TEST_F(StatementsTest, LateJobsJoinTheOpenGroupInTheirOrder) {
    std::vector<QCoro::Task<int>> before;
    QList<int> order;
    for (int i = 0; i < 300; ++i) {
        before.push_back(db_->run<int>([i, &order](SqliteConnection& c) {
            order.append(i);
            return int(sql::insert(c, db::PendingMutation::table(),
                                   db::PendingMutationChanges::insert("POST", "/p", std::nullopt,
                                                                      QString::number(i),
                                                                      QDateTime::currentDateTime())
                                       .assignments(),
                                   InsertMode::plain));
        }));
    }
    auto closing = db_->close();
    // Queued while the close is still waiting its turn, this job must fail, whereas the 300 queued
    // before the close must all run.
    auto after = db_->run<int>([](SqliteConnection& c) { return c.execute("SELECT 1"); });
    for (int i = 0; i < 300; ++i) {
        // The table starts empty and ids count from 1, so job 0 gets id 1 and job 299 gets id 300.
        // A job that overtook another would shift these numbers.
        EXPECT_EQ(sync(std::move(before[i])), i + 1); // the new row's id
    }
    sync(std::move(closing));
    EXPECT_THROW(sync(std::move(after)), DatabaseError);
    EXPECT_EQ(order.size(), 300);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

// The first job after an idle spell keeps its transaction open for the jobs queued while it
// runs, so a burst pays one commit.
TEST_F(StatementsTest, JobsQueuedWhileALoneJobRunsShareItsCommit) {
    int commits = 0;
    sync(db_->run<void>([&commits](SqliteConnection& c) {
        // SQLite calls this hook on each commit of this connection. Returning 0 lets the commit go
        // ahead; any other value would turn it into a rollback.
        sqlite3_commit_hook(
            c.handle(),
            [](void* n) {
                ++*static_cast<int*>(n);
                return 0;
            },
            &commits);
    }));
    commits = 0; // the hook's own job ended in a commit
    QSemaphore held;
    auto lone = db_->run<void>([&held](SqliteConnection& c) {
        // Keeps the job from finishing until the three inserts below are queued, so they arrive
        // while its transaction is open.
        held.acquire();
        c.execute("INSERT INTO pending_mutations (method, path, idempotency_key, queued_at) "
                  "VALUES ('POST', '/p', 'k0', 0)");
    });
    std::vector<QCoro::Task<qint64>> late;
    for (int i = 1; i <= 3; ++i) {
        late.push_back(db_->pendingMutations().insert(db::PendingMutationChanges::insert(
            "POST", "/p", std::nullopt, QStringLiteral("k%1").arg(i),
            QDateTime::currentDateTime())));
    }
    held.release();
    sync(std::move(lone));
    for (auto& task : late) {
        sync(std::move(task));
    }
    // One commit covers the lone job and the three late ones; a commit for each would give 4.
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(sync(db_->pendingMutations().select()).size(), 4);
    // The hook points at a local variable, while the connection lives on until the fixture is
    // destroyed, so the hook is taken off before the test returns.
    sync(db_->run<void>(
        [](SqliteConnection& c) { sqlite3_commit_hook(c.handle(), nullptr, nullptr); }));
}

// Texts are bound as they are, whatever their size or script, and an empty one is not NULL.
TEST_F(StatementsTest, TextsAreBoundWhole) {
    const QString persian = QStringLiteral("درس\u200Cها");
    const QString wide = QStringLiteral("\U0001F600 ok");
    // Each of these characters takes two bytes in UTF-8, so the text is 200000 bytes long and a
    // length counted in characters would cut it in half.
    const QString large = QString(100000, QChar(0x0641));
    // A lone surrogate ending one text and one starting the next stay apart, each one '?'.
    const QString endsHigh = QStringLiteral("a") + QChar(0xD83D);
    // Put side by side, the two halves would form one valid character, so texts joined before
    // their conversion to UTF-8 would not give "a?" and "?b".
    const QString startsLow = QString(QChar(0xDE00)) + QStringLiteral("b");
    // The first value is a null QString, which must still arrive as text; typeof below would say
    // "null" otherwise.
    const QList<SqlValue> params{QString(),   persian,   wide,     large,
                                 large + "x", qint64(7), endsHigh, startsLow};
    const auto row =
        sync(db_->query("SELECT ?1, typeof(?1), ?2, ?3, ?4, ?5, ?6, ?7, ?8", params)).at(0);
    EXPECT_EQ(row.text(7), "a?");
    EXPECT_EQ(row.text(8), "?b");
    EXPECT_EQ(row.text(0), QString());
    EXPECT_EQ(row.text(1), "text");
    EXPECT_EQ(row.text(2), persian);
    EXPECT_EQ(row.text(3), wide);
    EXPECT_EQ(row.text(4), large);
    EXPECT_EQ(row.text(5), large + "x");
    EXPECT_EQ(row.integer(6), 7);
}

// Callers of one group resume from one event, in order; one that runs a nested event loop
// does not hold back the ones after it.
TEST_F(StatementsTest, ANestedEventLoopInOneCallerLetsTheNextResume) {
    QSemaphore held;
    // Holds up the database thread so that both queries below are waiting when it goes on and can
    // finish in one group.
    auto holding = db_->run<void>([&held](SqliteConnection&) { held.acquire(); });
    QList<int> resumed;
    // The coroutine reaches its captures through the lambda object, so the lambda is a named local
    // that lives until the task is done.
    const auto nested = [&]() -> QCoro::Task<> {
        auto querying = db_->query("SELECT 1");
        co_await std::move(querying);
        resumed.append(1);
        QElapsedTimer waiting;
        waiting.start();
        // The second caller can only resume from inside this loop, where it appends 2. The time
        // limit of two seconds turns a caller that is held back into a -1 in the list and not into
        // a hang.
        while (resumed.size() < 2 && waiting.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        resumed.append(resumed.size() == 2 ? 3 : -1);
    };
    const auto plain = [&]() -> QCoro::Task<> {
        auto querying = db_->query("SELECT 2");
        co_await std::move(querying);
        resumed.append(2);
    };
    // QCoro tasks start running when they are called, so both queries are queued before the
    // semaphore is released.
    auto first = nested();
    auto second = plain();
    held.release();
    sync(std::move(holding));
    sync(std::move(first));
    sync(std::move(second));
    EXPECT_EQ(resumed, QList<int>({1, 2, 3}));
}

TEST_F(StatementsTest, AFailedStatementDoesNotStopTheOnesAfterIt) {
    // The failure belongs to this statement's task alone, and the query after it runs on the same
    // connection.
    EXPECT_THROW(sync(db_->execute("SELECT * FROM no_such_table")), DatabaseError);
    EXPECT_EQ(sync(db_->query("SELECT 7")).at(0).integer(0), 7);
}

TEST_F(StatementsTest, StatementsAfterCloseFail) {
    sync(db_->close());
    EXPECT_THROW(sync(db_->pendingMutations().select()), DatabaseError);
}

TEST(DatabaseOpening, AFileThatCannotBeOpenedFailsEveryStatement) {
    QTemporaryDir dir;
    // Its folder would have to be where a plain file is.
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Constructing the object does not throw even though the path runs through a plain file; the
    // error comes with each statement, wipe included.
    ZuvoDatabase db(dir.filePath("blocked/zuvo.sqlite"));
    EXPECT_THROW(sync(db.pendingMutations().select()), DatabaseError);
    EXPECT_THROW(sync(db.wipe()), DatabaseError);
    // Braces are needed, since parentheres around QString() would declare a function. SQLite
    // itself takes an empty file name as a private temporary database, so the error expected here
    // is not its default behaviour.
    ZuvoDatabase nowhere{QString()};
    EXPECT_THROW(sync(nowhere.query("SELECT 1")), DatabaseError);
}

} // namespace
} // namespace zuvo::data::test
