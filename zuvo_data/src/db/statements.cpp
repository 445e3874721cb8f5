/*
 * Turns table descriptions, conditions and column values into parameterized SQL and runs it on the
 * connection it is given. Select, update and delete build their text on each call, with
 * appendWhere adding the condition and its values last, before any ORDER BY or LIMIT. Insert
 * instead looks its text up in a per-thread map, using a shape that can be hashed and compared
 * without building a key. Throughout, the values must be listed in the order of their "?" marks,
 * since the marks carry no numbers.
 */
#include "zuvo_data/src/db/statements.h"

#include <QStringList>
#include <cstring>
#include <sqlite3.h>
#include <unordered_map>

// GCC 12 at -O3 reports a QString inside std::variant as maybe uninitialized when the
// variant is copied into a list (a known false positive).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace zuvo::data {

namespace {

// The double quotes let a name that is also an SQL keyword stand as an identifier.
QString quoted(const char* name) {
    return QStringLiteral("\"%1\"").arg(QLatin1String(name));
}

QString placeholders(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) {
        marks << QStringLiteral("?");
    }
    return marks.join(QStringLiteral(", "));
}

QList<SqlValue> integers(const QList<qint64>& values) {
    QList<SqlValue> out;
    for (qint64 v : values) {
        out.append(SqlValue{v});
    }
    return out;
}

// An empty condition adds no WHERE, so the statement then covers the whole table. The values go
// after those already in `params`, so call this once the earlier "?" marks have theirs.
void appendWhere(QString& sql, QList<SqlValue>& params, const Condition& where) {
    if (!where.sql.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where.sql;
        params += where.params;
    }
}

QString insertText(const TableSpec& t, const Assignments& values, InsertMode mode) {
    QStringList names;
    for (const auto& [name, v] : values) {
        names << quoted(name);
    }
    QString text = mode == InsertMode::orIgnore ? QStringLiteral("INSERT OR IGNORE INTO ")
                                                : QStringLiteral("INSERT INTO ");
    text += quoted(t.name);
    // An empty column list needs its own form, and it skips the conflict clause below even for
    // orUpdate.
    if (names.isEmpty()) {
        text += QStringLiteral(" DEFAULT VALUES");
    } else {
        text += QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (") + placeholders(names.size()) + QStringLiteral(")");
    }
    // Takes the new values from `excluded`, so nothing is bound twice. With key id and columns id
    // and qty, the ending is: ON CONFLICT ("id") DO UPDATE SET "id" = excluded."id", "qty" =
    // excluded."qty".
    if (mode == InsertMode::orUpdate && !names.isEmpty()) {
        QStringList keys;
        for (const char* k : t.primaryKey) {
            keys << quoted(k);
        }
        QStringList sets;
        for (const auto& [name, v] : values) {
            sets << QStringLiteral("%1 = excluded.%1").arg(quoted(name));
        }
        text += QStringLiteral(" ON CONFLICT (") + keys.join(QStringLiteral(", ")) +
                QStringLiteral(") DO UPDATE SET ") + sets.join(QStringLiteral(", "));
    }
    return text;
}

// What an insert's text depends on: the table, the mode and the columns named, in order. Its
// bytes are the table's name, the mode and ",name" for each column; they are hashed and
// compared piece by piece, so a lookup builds nothing.
struct InsertShape {
    // Held by reference, so a shape must not outlive the insert call it describes; bytes() makes
    // the owned copy the map keeps as its key.
    const TableSpec& table;
    InsertMode mode;
    const Assignments& values;

    // Hashing, comparing and bytes() all go through here, which keeps them in agreement. For table
    // cart, orUpdate and columns id and qty the pieces join to "cart2,id,qty".
    template <typename Piece> void forEachPiece(Piece piece) const {
        piece(table.name, qstrlen(table.name));
        const char m = char('0' + int(mode));
        piece(&m, 1);
        for (const auto& [name, v] : values) {
            piece(",", 1);
            piece(name, qstrlen(name));
        }
    }
    QByteArray bytes() const {
        QByteArray out;
        forEachPiece([&](const char* p, std::size_t n) { out.append(p, qsizetype(n)); });
        return out;
    }
};

// FNV-1a over the bytes, however they are cut.
struct Fnv {
    std::size_t value = 14695981039346656037ULL;
    void add(const char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            // The cast keeps a byte of 128 or more from being sign-extended where char is signed.
            value = (value ^ quint8(p[i])) * 1099511628211ULL;
        }
    }
};

// Both overloads must give one hash for the same bytes, or a lookup by shape would miss the stored
// key. The is_transparent mark, needed here and on the equality, lets find() take a shape.
struct InsertShapeHash {
    using is_transparent = void;
    std::size_t operator()(const QByteArray& bytes) const {
        Fnv h;
        h.add(bytes.constData(), std::size_t(bytes.size()));
        return h.value;
    }
    std::size_t operator()(const InsertShape& shape) const {
        Fnv h;
        shape.forEachPiece([&](const char* p, std::size_t n) { h.add(p, n); });
        return h.value;
    }
};

struct InsertShapeEqual {
    using is_transparent = void;
    bool operator()(const QByteArray& a, const QByteArray& b) const { return a == b; }
    bool operator()(const InsertShape& shape, const QByteArray& bytes) const {
        std::size_t at = 0;
        bool same = true;
        shape.forEachPiece([&](const char* p, std::size_t n) {
            // The length is tested before memcmp so that a key shorter than the shape is not read
            // past its end.
            same = same && at + n <= std::size_t(bytes.size()) &&
                   std::memcmp(bytes.constData() + at, p, n) == 0;
            at += n;
        });
        // Rejects a key that merely starts with the shape: "cart2,id" stops at 8 while
        // "cart2,id,qty" has 12 bytes.
        return same && at == std::size_t(bytes.size());
    }
    bool operator()(const QByteArray& bytes, const InsertShape& shape) const {
        return (*this)(shape, bytes);
    }
};

} // namespace

// A null value matches no row here, because = with NULL is never true; same() handles that case.
Condition Condition::equals(const char* column, SqlValue v) {
    return {quoted(column) + QStringLiteral(" = ?"), {std::move(v)}};
}

Condition Condition::in(const char* column, const QList<qint64>& values) {
    if (values.isEmpty()) {
        return {QStringLiteral("0"), {}};
    }
    return {quoted(column) + QStringLiteral(" IN (") + placeholders(values.size()) +
                QStringLiteral(")"),
            integers(values)};
}

// With no values even rows where the column is NULL match; with some, those rows drop out, since
// NULL NOT IN (...) is not true.
Condition Condition::notIn(const char* column, const QList<qint64>& values) {
    if (values.isEmpty()) {
        return {QStringLiteral("1"), {}};
    }
    return {quoted(column) + QStringLiteral(" NOT IN (") + placeholders(values.size()) +
                QStringLiteral(")"),
            integers(values)};
}

Condition Condition::isNull(const char* column) {
    return {quoted(column) + QStringLiteral(" IS NULL"), {}};
}

Condition Condition::noneOrAtMost(const char* column, SqlValue v) {
    return {QStringLiteral("(%1 IS NULL OR %1 <= ?)").arg(quoted(column)), {std::move(v)}};
}

// With now = 100 and furthest = 400, NULL, 90 and 500 match while 250 does not.
Condition Condition::due(const char* column, qint64 now, qint64 furthest) {
    return {QStringLiteral("(%1 IS NULL OR %1 <= ? OR %1 > ?)").arg(quoted(column)),
            {now, furthest}};
}

Condition Condition::same(const char* column, SqlValue v) {
    return {quoted(column) + QStringLiteral(" IS ?"), {std::move(v)}};
}

// An empty side matches everything, so the other is returned alone. The parentheses keep an OR
// inside either side from regrouping, and the left values come first, as their marks do.
Condition Condition::operator&&(const Condition& other) const {
    if (sql.isEmpty()) {
        return other;
    }
    if (other.sql.isEmpty()) {
        return *this;
    }
    return {QStringLiteral("(%1) AND (%2)").arg(sql, other.sql), params + other.params};
}

MissingColumnError::MissingColumnError(const QString& table, const QString& column)
    : DatabaseError(
          SQLITE_CONSTRAINT_NOTNULL,
          QStringLiteral("insert into %1 lacks the required column %2").arg(table, column)),
      column_(column) {}

namespace sql {

QList<SqlRow> select(SqliteConnection& c, const TableSpec& t, const Condition& where,
                     const QString& orderBy, std::optional<qint64> limit) {
    QString text =
        QStringLiteral("SELECT ") + t.selectList() + QStringLiteral(" FROM ") + quoted(t.name);
    QList<SqlValue> params;
    appendWhere(text, params, where);
    if (!orderBy.isEmpty()) {
        text += QStringLiteral(" ORDER BY ") + orderBy;
    }
    if (limit) {
        text += QStringLiteral(" LIMIT ?");
        // Binding the limit keeps the text the same for different limits, so the connection can
        // reuse its prepared statement.
        params.append(SqlValue{*limit});
    }
    return c.query(text, params);
}

qint64 insert(SqliteConnection& c, const TableSpec& t, const Assignments& values, InsertMode mode) {
    // The statement, and whether the required columns are there, depend only on the table,
    // the mode and the columns named: both are settled once per worker for each combination.
    thread_local std::unordered_map<QByteArray, QString, InsertShapeHash, InsertShapeEqual> texts;
    const InsertShape shape{t, mode, values};
    auto text = texts.find(shape);
    if (text == texts.end()) {
        // Runs only when the shape is not in the map yet. A throw leaves before the text is
        // stored, so the same incomplete shape is checked again next time.
        for (const auto& column : t.columns) {
            if (!column.requiredOnInsert) {
                continue;
            }
            const bool present = std::any_of(values.begin(), values.end(), [&](const auto& v) {
                return qstrcmp(v.first, column.name) == 0;
            });
            if (!present) {
                throw MissingColumnError(QLatin1String(t.name), QLatin1String(column.name));
            }
        }
        text = texts.emplace(shape.bytes(), insertText(t, values, mode)).first;
    }
    const int changed = c.execute(text->second, values);
    // When orIgnore writes nothing, the connection still reports the id of an earlier insert, so 0
    // is returned instead.
    return changed > 0 ? c.lastInsertRowId() : 0;
}

int update(SqliteConnection& c, const TableSpec& t, const Condition& where,
           const Assignments& values) {
    // SET needs at least one assignment, so with none the engine is not called.
    if (values.isEmpty()) {
        return 0;
    }
    QStringList sets;
    QList<SqlValue> params;
    for (const auto& [name, v] : values) {
        sets << quoted(name) + QStringLiteral(" = ?");
        params.append(v);
    }
    QString text = QStringLiteral("UPDATE ") + quoted(t.name) + QStringLiteral(" SET ") +
                   sets.join(QStringLiteral(", "));
    // The SET values are already in `params`, and their marks come before those of the WHERE.
    appendWhere(text, params, where);
    return c.execute(text, params);
}

int remove(SqliteConnection& c, const TableSpec& t, const Condition& where) {
    QString text = QStringLiteral("DELETE FROM ") + quoted(t.name);
    QList<SqlValue> params;
    appendWhere(text, params, where);
    return c.execute(text, params);
}

} // namespace sql
} // namespace zuvo::data
