#pragma once

#include "zuvo_data/src/db/rows.h"
#include "zuvo_data/src/db/sqlite.h"

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::data {

// A WHERE condition: SQL text written by this program (column names and "?" placeholders)
// and the values bound to its placeholders. Outside values only ever travel as parameters.
struct Condition {
    QString sql;
    QList<SqlValue> params;

    static Condition all() { return {}; }
    static Condition equals(const char* column, SqlValue v);
    // column IN (?, ?, ...); with no values it matches nothing.
    static Condition in(const char* column, const QList<qint64>& values);
    static Condition notIn(const char* column, const QList<qint64>& values);
    static Condition isNull(const char* column);
    // column IS NULL OR column <= v
    static Condition noneOrAtMost(const char* column, SqlValue v);
    // column IS NULL OR column <= now OR column > furthest: a time of next attempt that is
    // none, reached, or further ahead than any wait (set while the clock was ahead).
    static Condition due(const char* column, qint64 now, qint64 furthest);
    // column IS v: NULL matches NULL.
    static Condition same(const char* column, SqlValue v);

    Condition operator&&(const Condition& other) const;
};

enum class InsertMode { plain, orIgnore, orUpdate };

// Thrown before anything reaches the engine when an insert leaves out a required column.
class MissingColumnError : public DatabaseError {
public:
    MissingColumnError(const QString& table, const QString& column);
    const QString& column() const { return column_; }

private:
    QString column_;
};

// The typed statements of one table, run on a connection (on the database worker).
namespace sql {

QList<SqlRow> select(SqliteConnection& c, const TableSpec& t, const Condition& where,
                     const QString& orderBy, std::optional<qint64> limit);
// Returns the row id of the inserted row (0 when an insert-or-ignore wrote nothing).
qint64 insert(SqliteConnection& c, const TableSpec& t, const Assignments& values, InsertMode mode);
int update(SqliteConnection& c, const TableSpec& t, const Condition& where,
           const Assignments& values);
int remove(SqliteConnection& c, const TableSpec& t, const Condition& where);

template <typename Row>
QList<Row> selectRows(SqliteConnection& c, const Condition& where = {}, const QString& orderBy = {},
                      std::optional<qint64> limit = std::nullopt) {
    QList<Row> out;
    rows::Reader<Row> reader;
    for (const auto& r : select(c, Row::table(), where, orderBy, limit)) {
        out.append(reader.read(r));
    }
    return out;
}

} // namespace sql
} // namespace zuvo::data
