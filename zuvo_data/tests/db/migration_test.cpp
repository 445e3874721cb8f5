/*
 * Builds database files as versions 1 to 3 had them, opens them through ZuvoDatabase and looks at
 * what is on disk afterwards. makeFile writes the old tables, some rows and the version number
 * over a separate connection; the first statement sent to the database object then shows whether
 * the upgrade worked. The database object is closed or destroyed before the file is read directly
 * again. The three tests cover a successful upgrade, one that fails in its first step and a file
 * with a newer version number.
 */
#include "db_fixture.h"

#include <QFile>

namespace zuvo::data::test {
namespace {

// The outbox of a version-1 file (no next_attempt_at) and an older events table.
const char* pendingV1 =
    "CREATE TABLE pending_mutations (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "method TEXT NOT NULL, path TEXT NOT NULL, body TEXT NULL, "
    "idempotency_key TEXT NOT NULL UNIQUE, queued_at INTEGER NOT NULL, "
    "attempts INTEGER NOT NULL DEFAULT 0, last_error TEXT NULL);";
const char* oldEvents = "CREATE TABLE analytic_events (id INTEGER NOT NULL PRIMARY KEY "
                        "AUTOINCREMENT, name TEXT NOT NULL, payload TEXT NOT NULL);";
const char* baseTables =
    "CREATE TABLE cached_documents (kind TEXT NOT NULL, key TEXT NOT NULL, payload TEXT NOT "
    "NULL, fetched_at INTEGER NOT NULL, expires_at INTEGER NOT NULL, PRIMARY KEY (kind, key));"
    "CREATE TABLE cart_lines (id TEXT NOT NULL, item_type TEXT NOT NULL, item_ref TEXT NOT NULL, "
    "title TEXT NOT NULL, quantity INTEGER NOT NULL, unit_price_toman INTEGER NOT NULL, "
    "synced_at INTEGER NOT NULL, PRIMARY KEY (id));";

class MigrationTest : public DbFixture {
protected:
    // Versions 1 and 2 differ only in the outbox table, versions 2 and 3 only in the events table.
    // No version gets offline_copies, so the upgrade to version 4 has to add it.
    void makeFile(int version) {
        QString script = QString::fromLatin1(baseTables);
        if (version == 1) {
            script += pendingV1;
        } else {
            // The current outbox SQL serves for versions 2 and 3, so a change to that table in a
            // later schema version would also change these old files.
            script += schema::createPendingMutations() + ";";
        }
        script +=
            version < 3 ? QString::fromLatin1(oldEvents) : schema::createAnalyticEvents() + ";";
        script += "INSERT INTO pending_mutations (method, path, body, idempotency_key, "
                  "queued_at, attempts, last_error) VALUES "
                  "('POST', '/v1/lessons/7/progress', '{\"position_seconds\":5}', 'key-1', 100, "
                  "2, 'receiveTimeout'), "
                  "('POST', '/v1/lessons/8/progress', NULL, 'key-2', 200, 0, NULL);";
        if (version < 3) {
            script += "INSERT INTO analytic_events (name, payload) VALUES ('old', '{}');";
        } else {
            script += "INSERT INTO analytic_events (event_id, name, properties, occurred_at, "
                      "session_id) VALUES ('e1', 'session.started', '{}', 5, 's');";
        }
        script += QStringLiteral("PRAGMA user_version = %1;").arg(version);
        raw(script);
    }
};

TEST_F(MigrationTest, OlderFilesReachVersionFourKeepingTheirOutbox) {
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        // Each round needs a fresh file: makeFile uses CREATE TABLE without IF NOT EXISTS and
        // would fail on the tables of the round before.
        QFile::remove(path());
        makeFile(version);
        auto db = openDb();
        const auto rows = sync(db->pendingMutations().select({}, "\"id\""));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].idempotencyKey, "key-1");
        EXPECT_EQ(rows[0].body, std::optional<QString>("{\"position_seconds\":5}"));
        EXPECT_EQ(rows[0].attempts, 2);
        EXPECT_EQ(rows[0].lastError, std::optional<QString>("receiveTimeout"));
        EXPECT_EQ(rows[0].queuedAt.toSecsSinceEpoch(), 100);
        EXPECT_EQ(rows[1].idempotencyKey, "key-2");
        // Rows of a file without next_attempt_at are due at once.
        EXPECT_EQ(sync(db->pendingMutations().select(
                           Condition::noneOrAtMost("next_attempt_at", qint64(0))))
                      .size(),
                  2);
        // Events of versions 1 and 2 are not carried over, since their table has no event_id,
        // session_id or occurred_at. The version 3 event stays, so the expected counts are 0, 0
        // and 1.
        const auto events = sync(db->analyticEvents().select());
        EXPECT_EQ(events.size(), version == 3 ? 1 : 0);
        EXPECT_EQ(sync(db->offlineCopies().select()).size(), 0);
        sync(db->close());

        EXPECT_EQ(rawQuery("PRAGMA user_version").at(0).integer(0), 4);
        // ALTER TABLE ADD COLUMN puts a new column at the end, so an upgraded version 1 table has
        // the same column order as one created whole.
        EXPECT_EQ(column("SELECT name FROM pragma_table_info('pending_mutations')").last(),
                  "next_attempt_at");
        EXPECT_EQ(column("SELECT name FROM pragma_table_info('analytic_events')"),
                  QStringList({"id", "event_id", "name", "properties", "occurred_at", "session_id",
                               "is_opt_outable", "attempts", "next_attempt_at"}));
        EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                         "'sqlite_%' ORDER BY rowid"),
                  QStringList({"cached_documents", "cart_lines", "pending_mutations",
                               "analytic_events", "offline_copies"}));
    }
}

TEST_F(MigrationTest, AFailingUpgradeLeavesTheFileAsItWas) {
    makeFile(1);
    // A column the first upgrade step adds is already there, so that step fails.
    raw("ALTER TABLE pending_mutations ADD COLUMN next_attempt_at INTEGER NULL;");
    {
        // Opening does not throw; the failed upgrade shows up in each statement, and wipe must not
        // get round it by emptying the file.
        auto db = openDb();
        EXPECT_THROW(sync(db->pendingMutations().select()), DatabaseError);
        EXPECT_THROW(sync(db->wipe()), DatabaseError);
    }
    EXPECT_EQ(rawQuery("PRAGMA user_version").at(0).integer(0), 1);
    // A completed upgrade from version 1 leaves no events, so finding the old row shows that the
    // events table was not replaced.
    EXPECT_EQ(column("SELECT name FROM analytic_events"), QStringList({"old"}));
    EXPECT_EQ(rawQuery("SELECT count(*) FROM sqlite_master WHERE name = 'offline_copies'")
                  .at(0)
                  .integer(0),
              0);
}

TEST_F(MigrationTest, ANewerFileIsRefusedAndLeftUntouched) {
    makeFile(3);
    // The tables are those of version 3 and only the number is raised, so the refusal can rest on
    // nothing but user_version.
    raw("PRAGMA user_version = 5;");
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    {
        auto db = openDb();
        EXPECT_THROW(sync(db->pendingMutations().select()), DatabaseError);
    }
    // The database object is gone by now, so a write made while closing would show up in this byte
    // comparison too.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

} // namespace
} // namespace zuvo::data::test
