#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace zuvo::data {

// A value bound to or read from a statement: NULL, INTEGER, REAL or TEXT.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;

inline SqlValue sqlNull() {
    return SqlValue{};
}
inline bool isNull(const SqlValue& v) {
    return std::holds_alternative<std::monostate>(v);
}

// What the engine (or the typed layer in front of it) refused.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}
    int code() const { return code_; }
    const QString& message() const { return message_; }

private:
    int code_;
    QString message_;
};

// One result row, read column by column by storage type. Reading NULL where a value must be
// fails the read.
class SqlRow {
public:
    SqlRow(QList<SqlValue> values, std::shared_ptr<const QList<QString>> names)
        : values_(std::move(values)), names_(std::move(names)) {}

    int size() const { return int(values_.size()); }
    const SqlValue& at(int i) const { return values_.at(i); }
    QString name(int i) const { return names_->at(i); }
    // The column names, shared by the rows of one result.
    const QList<QString>* names() const { return names_.get(); }
    // The position of the column `name`; throws when the result has none.
    int indexOf(const char* name) const;

    qint64 integer(int i) const;
    std::optional<qint64> optionalInteger(int i) const;
    QString text(int i) const;
    std::optional<QString> optionalText(int i) const;
    bool boolean(int i) const;
    QDateTime dateTime(int i) const;
    std::optional<QDateTime> optionalDateTime(int i) const;

private:
    QList<SqlValue> values_;
    std::shared_ptr<const QList<QString>> names_;
};

// The file encodings: date-times as whole seconds since the epoch (the fraction truncated),
// read back as local date-times; booleans as 0 or 1.
qint64 encodeDateTime(const QDateTime& t);
QDateTime decodeDateTime(qint64 seconds);
inline qint64 encodeBool(bool b) {
    return b ? 1 : 0;
}

// The one connection to a database file. Not thread-safe: only its worker uses it.
class SqliteConnection {
public:
    // Opens the file, creating it when missing. Throws DatabaseError.
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs one statement with bound parameters; returns the number of rows it changed. Prepared
    // statements are kept for reuse, keyed by their text.
    int execute(const QString& sql, const QList<SqlValue>& params = {});
    // The same with the values of (column, value) pairs, in order.
    int execute(const QString& sql, const QList<std::pair<const char*, SqlValue>>& values);
    // Runs a statement and collects its rows.
    QList<SqlRow> query(const QString& sql, const QList<SqlValue>& params = {});
    // Runs one or more statements without parameters.
    void executeScript(const QString& sql);
    qint64 lastInsertRowId() const;

    // Runs `body` all or nothing: between BEGIN IMMEDIATE and COMMIT, or inside a savepoint
    // when a transaction is already open. Undoes it and rethrows when it throws.
    template <typename F> auto transaction(F&& body) -> decltype(body()) {
        const bool nested = !isAutocommit();
        if (nested) {
            executeScript(QStringLiteral("SAVEPOINT body"));
        } else {
            beginImmediate();
        }
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                executeScript(nested ? QStringLiteral("RELEASE body") : QStringLiteral("COMMIT"));
            } else {
                auto value = body();
                executeScript(nested ? QStringLiteral("RELEASE body") : QStringLiteral("COMMIT"));
                return value;
            }
        } catch (...) {
            if (nested) {
                undoSavepoint();
            } else {
                rollbackQuietly();
            }
            throw;
        }
    }

    // Opens a transaction that holds the write lock from its start, so no statement in it
    // can meet another connection's write (another window's process on the same file): waits
    // for that write (the busy timeout), and tries again a few times when the wait runs out.
    void beginImmediate();
    static constexpr int busyTimeoutMilliseconds = 5000;
    static constexpr int busyRetries = 3;

    bool isAutocommit() const;
    void rollbackQuietly() noexcept;

    sqlite3* handle() const { return db_; }

    // A prepared statement kept for reuse, keyed by its text.
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };
    // The kept statement of `sql`, marked in use, or null when there is none or it is in use.
    // It stays in place until `keep` hands it back.
    Kept* takeKept(const QString& sql);
    // Hands back `stmt` (reset, its bindings cleared): the kept one `kept` is freed for reuse;
    // a new one is kept, or finalized when enough are kept or one of its text already is.
    void keep(Kept* kept, const QString& sql, sqlite3_stmt* stmt) noexcept;

private:
    void undoSavepoint() noexcept;

    sqlite3* db_ = nullptr;
    // Node-based, so a kept entry stays where it is while other statements come and go.
    std::unordered_map<QString, Kept> kept_;
};

// Points the engine's temporary files at `folder`, once per process, before the first
// connection opens.
void setTemporaryDirectoryOnce(const QString& folder);

} // namespace zuvo::data
