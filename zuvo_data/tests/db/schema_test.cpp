#include "db_fixture.h"

#include <QFile>

namespace zuvo::data::test {
namespace {

// "name type notnull default pk" per column.
QStringList columnsOf(const QList<SqlRow>& info) {
    QStringList out;
    for (const auto& r : info) {
        // Result columns of table_info are counted from 0: 1 is the name, 2 the type, 3 the NOT
        // NULL flag, 4 the default and 5 the place in the primary key. For example, "attempts
        // INTEGER 1 0 0" is a NOT NULL column with default 0 outside the key, and "-" stands for
        // no default.
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(r.text(1), r.text(2))
                   .arg(r.integer(3))
                   .arg(r.optionalText(4).value_or(QStringLiteral("-")))
                   .arg(r.integer(5));
    }
    return out;
}

class SchemaTest : public DbFixture {
protected:
    // No statement is sent, so the tests count on opening and closing alone to create all the
    // tables.
    void SetUp() override {
        auto db = openDb();
        sync(db->close());
    }
    QStringList columns(const QString& table) const {
        return columnsOf(rawQuery(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
    }
    // "origin unique columns" per index of the table.
    QStringList indexes(const QString& table) const {
        QStringList out;
        for (const auto& r : rawQuery(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table))) {
            // In index_list, column 1 is the index name, 2 the unique flag and 3 the origin, where
            // "pk" means a primary key and "u" a UNIQUE constraint. The two-column key of
            // cached_documents therefore becomes "pk 1 kind,key".
            QStringList cols =
                column(QStringLiteral("SELECT name FROM pragma_index_info('%1')").arg(r.text(1)));
            out << QStringLiteral("%1 %2 %3").arg(r.text(3)).arg(r.integer(2)).arg(cols.join(','));
        }
        return out;
    }
};

TEST_F(SchemaTest, NewFileHasVersionFourAndTheFiveTablesInOrder) {
    EXPECT_EQ(rawQuery("PRAGMA user_version").at(0).integer(0), 4);
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                     "'sqlite_%' ORDER BY rowid"),
              QStringList({"cached_documents", "cart_lines", "pending_mutations", "analytic_events",
                           "offline_copies"}));
}

TEST_F(SchemaTest, ColumnsDefaultsAndKeys) {
    // The last number is the place within the key, counted from 1: kind is 1 and key is 2, while 0
    // marks a column outside it.
    EXPECT_EQ(columns("cached_documents"),
              QStringList({"kind TEXT 1 - 1", "key TEXT 1 - 2", "payload TEXT 1 - 0",
                           "fetched_at INTEGER 1 - 0", "expires_at INTEGER 1 - 0"}));
    EXPECT_EQ(columns("cart_lines"),
              QStringList({"id TEXT 1 - 1", "item_type TEXT 1 - 0", "item_ref TEXT 1 - 0",
                           "title TEXT 1 - 0", "quantity INTEGER 1 - 0",
                           "unit_price_toman INTEGER 1 - 0", "synced_at INTEGER 1 - 0"}));
    EXPECT_EQ(columns("pending_mutations"),
              QStringList({"id INTEGER 1 - 1", "method TEXT 1 - 0", "path TEXT 1 - 0",
                           "body TEXT 0 - 0", "idempotency_key TEXT 1 - 0",
                           "queued_at INTEGER 1 - 0", "attempts INTEGER 1 0 0",
                           "last_error TEXT 0 - 0", "next_attempt_at INTEGER 0 - 0"}));
    EXPECT_EQ(columns("analytic_events"),
              QStringList({"id INTEGER 1 - 1", "event_id TEXT 1 - 0", "name TEXT 1 - 0",
                           "properties TEXT 1 - 0", "occurred_at INTEGER 1 - 0",
                           "session_id TEXT 1 - 0", "is_opt_outable INTEGER 1 1 0",
                           "attempts INTEGER 1 0 0", "next_attempt_at INTEGER 0 - 0"}));
    EXPECT_EQ(
        columns("offline_copies"),
        QStringList({"lesson_id INTEGER 1 - 1", "lesson_title TEXT 1 - 0", "course_slug TEXT 1 - 0",
                     "course_title TEXT 1 - 0", "status TEXT 1 - 0", "bytes INTEGER 1 0 0",
                     "segments_done INTEGER 1 0 0", "segments_total INTEGER 1 0 0"}));
}

TEST_F(SchemaTest, UniqueCheckAutoincrementAndNoOtherIndexes) {
    EXPECT_EQ(indexes("cached_documents"), QStringList({"pk 1 kind,key"}));
    EXPECT_EQ(indexes("cart_lines"), QStringList({"pk 1 id"}));
    EXPECT_EQ(indexes("pending_mutations"), QStringList({"u 1 idempotency_key"}));
    EXPECT_EQ(indexes("analytic_events"), QStringList({"u 1 event_id"}));
    // A lone INTEGER PRIMARY KEY is the rowid itself and needs no index. That is why this list is
    // empty and why the outbox and events tables show only their UNIQUE index, which makes four
    // indexes in the whole file.
    EXPECT_EQ(indexes("offline_copies"), QStringList());
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name").size(),
              4);
    EXPECT_EQ(rawQuery("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')")
                  .at(0)
                  .integer(0),
              0);

    const QString events =
        column("SELECT sql FROM sqlite_master WHERE name = 'analytic_events'").value(0);
    EXPECT_TRUE(events.contains("CHECK (\"is_opt_outable\" IN (0, 1))")) << events.toStdString();
    for (const char* table : {"pending_mutations", "analytic_events"}) {
        EXPECT_TRUE(column(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'")
                               .arg(QLatin1String(table)))
                        .value(0)
                        .contains("AUTOINCREMENT"))
            << table;
    }
    EXPECT_EQ(rawQuery("PRAGMA foreign_key_list(\"pending_mutations\")").size(), 0);
}

// The SQL that creates the tables and the rows' declared columns agree: the same names in the
// same order, an insert must supply exactly the columns the engine cannot fill, and a column
// holds NULL exactly when its member is optional.
TEST_F(SchemaTest, TheCreatedTablesMatchTheDeclaredRows) {
    for (const TableSpec* t :
         {&db::CachedDocument::table(), &db::CartLine::table(), &db::PendingMutation::table(),
          &db::AnalyticEvent::table(), &db::OfflineCopy::table()}) {
        SCOPED_TRACE(t->name);
        const auto info = rawQuery(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t->name));
        // This has to stop the test on a mismatch, because the loop below uses the same position
        // in both lists.
        ASSERT_EQ(info.size(), t->columns.size());
        QStringList key;
        for (const auto& r : info) {
            // Key columns are collected in table order, not by their number in the key. The
            // comparison works as long as a table lists its key columns in key order, as kind and
            // key do.
            if (r.integer(5) > 0) {
                key << r.text(1);
            }
        }
        QStringList declaredKey;
        for (const char* k : t->primaryKey) {
            declaredKey << QLatin1String(k);
        }
        EXPECT_EQ(key, declaredKey);
        for (int i = 0; i < info.size(); ++i) {
            const SqlRow& r = info[i];
            const ColumnSpec& declared = t->columns[i];
            EXPECT_EQ(r.text(1), QLatin1String(declared.name));
            const bool notNull = r.integer(3) == 1;
            // SQLite fills in a missing value for a single INTEGER key column by itself, so such a
            // column is not required. A TEXT key such as cart_lines.id gets no such help.
            const bool rowId = key.size() == 1 && r.integer(5) == 1 && r.text(2) == "INTEGER";
            // Three examples: method is NOT NULL without a default, so it is required; attempts
            // has default 0, so it is not; body may be NULL, so it is not either.
            EXPECT_EQ(declared.requiredOnInsert, notNull && !r.optionalText(4) && !rowId)
                << declared.name;
            EXPECT_EQ(declared.nullable, !notNull) << declared.name;
        }
    }
}

TEST_F(SchemaTest, ReopeningAVersionFourFileChangesNothing) {
    raw("INSERT INTO pending_mutations (method, path, idempotency_key, queued_at) "
        "VALUES ('POST', '/x', 'k', 1)");
    // Indexes that SQLite makes for constraints have a NULL sql, and joining NULL to the name
    // would give NULL. With coalesce their names stay in the comparison.
    const QStringList before =
        column("SELECT name || coalesce(sql, '') FROM sqlite_master ORDER BY rowid");
    {
        auto db = openDb();
        auto rows = sync(db->pendingMutations().select());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].idempotencyKey, "k");
        sync(db->close());
    }
    EXPECT_EQ(column("SELECT name || coalesce(sql, '') FROM sqlite_master ORDER BY rowid"), before);
    EXPECT_EQ(rawQuery("PRAGMA user_version").at(0).integer(0), 4);
}

TEST_F(SchemaTest, ConstraintViolationsFailWithTheEnginesError) {
    auto db = openDb();
    auto table = db->pendingMutations();
    // Both inserts use the key "same", so the second one breaks the UNIQUE constraint although its
    // path differs.
    sync(table.insert(db::PendingMutationChanges::insert("POST", "/a", std::nullopt, "same",
                                                         QDateTime::currentDateTime())));
    EXPECT_THROW(sync(table.insert(db::PendingMutationChanges::insert(
                     "POST", "/b", std::nullopt, "same", QDateTime::currentDateTime()))),
                 DatabaseError);
    // Plain SQL is used to get the value 2 to the CHECK constraint, which allows just 0 and 1.
    EXPECT_THROW(sync(db->execute("INSERT INTO analytic_events (event_id, name, properties, "
                                  "occurred_at, session_id, is_opt_outable) "
                                  "VALUES ('e', 'n', '{}', 1, 's', 2)")),
                 DatabaseError);
    EXPECT_EQ(sync(table.select()).size(), 1);
    EXPECT_EQ(sync(db->analyticEvents().select()).size(), 0);
}

} // namespace
} // namespace zuvo::data::test
