/*
 * Defines the SQL of the local tables and brings a database file to the current version. Inside
 * one transaction, migrate reads the version number stored in the file, then creates all tables
 * for a new file or upgrades an older one, and stores the new number last. The create functions
 * always describe the current version and serve both paths, so a changed table needs its
 * definition, an upgrade step and currentVersion changed together.
 */
#include "zuvo_data/src/db/schema.h"

#include "zuvo_data/src/db/sqlite.h"

#include <sqlite3.h>

namespace zuvo::data::schema {

// The two-column key allows one row per pair of kind and key, so the same key may appear under
// different kinds. Both times are integers, which SqlRow::dateTime reads as seconds since the
// epoch.
QString createCachedDocuments() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"cached_documents\" ("
                          "\"kind\" TEXT NOT NULL, "
                          "\"key\" TEXT NOT NULL, "
                          "\"payload\" TEXT NOT NULL, "
                          "\"fetched_at\" INTEGER NOT NULL, "
                          "\"expires_at\" INTEGER NOT NULL, "
                          "PRIMARY KEY (\"kind\", \"key\"))");
}

QString createCartLines() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"cart_lines\" ("
                          "\"id\" TEXT NOT NULL, "
                          "\"item_type\" TEXT NOT NULL, "
                          "\"item_ref\" TEXT NOT NULL, "
                          "\"title\" TEXT NOT NULL, "
                          "\"quantity\" INTEGER NOT NULL, "
                          "\"unit_price_toman\" INTEGER NOT NULL, "
                          "\"synced_at\" INTEGER NOT NULL, "
                          "PRIMARY KEY (\"id\"))");
}

// AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a later one. A second insert
// with the same idempotency_key fails on the UNIQUE constraint.
QString createPendingMutations() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"pending_mutations\" ("
                          "\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                          "\"method\" TEXT NOT NULL, "
                          "\"path\" TEXT NOT NULL, "
                          "\"body\" TEXT NULL, "
                          "\"idempotency_key\" TEXT NOT NULL UNIQUE, "
                          "\"queued_at\" INTEGER NOT NULL, "
                          "\"attempts\" INTEGER NOT NULL DEFAULT 0, "
                          "\"last_error\" TEXT NULL, "
                          "\"next_attempt_at\" INTEGER NULL)");
}

QString createAnalyticEvents() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"analytic_events\" ("
                          "\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                          "\"event_id\" TEXT NOT NULL UNIQUE, "
                          "\"name\" TEXT NOT NULL, "
                          "\"properties\" TEXT NOT NULL, "
                          "\"occurred_at\" INTEGER NOT NULL, "
                          "\"session_id\" TEXT NOT NULL, "
                          "\"is_opt_outable\" INTEGER NOT NULL DEFAULT 1 "
                          "CHECK (\"is_opt_outable\" IN (0, 1)), "
                          "\"attempts\" INTEGER NOT NULL DEFAULT 0, "
                          "\"next_attempt_at\" INTEGER NULL)");
}

// An INTEGER primary key is SQLite's own row id, so an insert without lesson_id gets a number
// assigned despite NOT NULL.
QString createOfflineCopies() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"offline_copies\" ("
                          "\"lesson_id\" INTEGER NOT NULL, "
                          "\"lesson_title\" TEXT NOT NULL, "
                          "\"course_slug\" TEXT NOT NULL, "
                          "\"course_title\" TEXT NOT NULL, "
                          "\"status\" TEXT NOT NULL, "
                          "\"bytes\" INTEGER NOT NULL DEFAULT 0, "
                          "\"segments_done\" INTEGER NOT NULL DEFAULT 0, "
                          "\"segments_total\" INTEGER NOT NULL DEFAULT 0, "
                          "PRIMARY KEY (\"lesson_id\"))");
}

namespace {

void create(SqliteConnection& c) {
    c.executeScript(createCachedDocuments());
    c.executeScript(createCartLines());
    c.executeScript(createPendingMutations());
    c.executeScript(createAnalyticEvents());
    c.executeScript(createOfflineCopies());
}

// Each step tests the starting version on its own, so the steps add up: a file at 1 runs all
// three, a file at 3 only the last. They must stay in ascending order.
void upgrade(SqliteConnection& c, qint64 from) {
    if (from < 2) {
        c.executeScript(QStringLiteral(
            "ALTER TABLE \"pending_mutations\" ADD COLUMN \"next_attempt_at\" INTEGER NULL"));
    }
    if (from < 3) {
        // Events buffered by older files are given up.
        c.executeScript(QStringLiteral("DROP TABLE IF EXISTS \"analytic_events\""));
        // This creates the table in its current form, so a later step that adds a column here must
        // skip files that came through this one, or ALTER TABLE fails on a duplicate column.
        c.executeScript(createAnalyticEvents());
    }
    if (from < 4) {
        c.executeScript(createOfflineCopies());
    }
}

} // namespace

void migrate(SqliteConnection& c) {
    c.transaction([&c]() {
        // A file that never had user_version set reports 0, which is taken below to mean a new
        // file.
        const qint64 version = c.query(QStringLiteral("PRAGMA user_version")).at(0).integer(0);
        if (version > currentVersion) {
            throw DatabaseError(SQLITE_CANTOPEN,
                                QStringLiteral("database schema %1 is newer than this program's %2")
                                    .arg(version)
                                    .arg(currentVersion));
        }
        if (version == currentVersion) {
            return;
        }
        if (version == 0) {
            create(c);
        } else {
            upgrade(c, version);
        }
        c.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion));
    });
}

} // namespace zuvo::data::schema
