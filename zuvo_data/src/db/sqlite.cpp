/*
 * Runs SQL on one SQLite connection and turns its rows and errors into Qt values and
 * DatabaseError. Both execute overloads and query build a Statement, which borrows an idle
 * prepared statement of the same text or compiles a new one, binds the values, steps through the
 * result and hands the statement back to the connection when it goes out of scope. Rows are copied
 * out, so they outlive the statement. The connection is opened without SQLite's mutex, so two
 * threads must not use it at the same time.
 */
#include "zuvo_data/src/db/sqlite.h"

#include <QByteArray>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <mutex>
#include <sqlite3.h>

namespace zuvo::data {

namespace {

[[noreturn]] void nullInNotNull(const SqlRow& row, int i) {
    throw DatabaseError(SQLITE_MISMATCH,
                        QStringLiteral("unexpected NULL in column %1").arg(row.name(i)));
}

[[noreturn]] void wrongType(const SqlRow& row, int i, const char* wanted) {
    throw DatabaseError(
        SQLITE_MISMATCH,
        QStringLiteral("column %1 does not hold %2").arg(row.name(i), QLatin1String(wanted)));
}

// A prepared statement of the connection, kept for reuse when it goes out of scope.
class Statement {
public:
    // Keeps a reference to the SQL text, which the destructor still needs, so the caller's string
    // must outlive the object.
    Statement(SqliteConnection& c, const QString& sql)
        : c_(c), db_(c.handle()), sql_(sql), kept_(c.takeKept(sql)) {
        if (kept_) {
            stmt_ = kept_->stmt;
            return;
        }
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(db_, text.constData(), int(text.size()),
                                          SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
        if (rc != SQLITE_OK) {
            // The destructor does not run when the constructor throws, so cleanup happens here.
            // The statement is null after a failed prepare, which makes this call harmless and
            // leaves the error message intact.
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throwFor(rc);
        }
    }
    // Also runs when bind or step throws, so a failed statement is reset and reusable too.
    ~Statement() {
        if (stmt_) {
            c_.keep(kept_, sql_, stmt_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds `count` values, `valueAt(i)` being the i-th. Texts are bound as UTF-8 from this
    // statement's own buffer, which outlives their use (the reset comes first).
    template <typename ValueAt> void bind(qsizetype count, ValueAt valueAt) {
        // SQLite would silently treat a parameter left unbound as NULL, so a wrong count is
        // refused before anything runs.
        if (count != sqlite3_bind_parameter_count(stmt_)) {
            throw DatabaseError(SQLITE_RANGE,
                                QStringLiteral("statement takes %1 parameters, %2 given")
                                    .arg(sqlite3_bind_parameter_count(stmt_))
                                    .arg(count));
        }
        // Stateless: a lone surrogate at the end of one text must not reach into the next.
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        // First pass: adds up the most bytes each text can need. The second pass encodes the texts
        // one after another, so "ab" and "é" take bytes 0-1 and 2-3.
        qsizetype space = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (const auto* s = std::get_if<QString>(&valueAt(i))) {
                space += utf8.requiredSpace(s->size());
            }
        }
        // Sized once, so the bound texts do not move.
        text_.resize(space);
        char* out = text_.data();
        for (qsizetype i = 0; i < count; ++i) {
            const SqlValue& v = valueAt(i);
            const int at = int(i + 1);
            int rc = SQLITE_OK;
            if (std::holds_alternative<std::monostate>(v)) {
                rc = sqlite3_bind_null(stmt_, at);
            } else if (const auto* n = std::get_if<qint64>(&v)) {
                rc = sqlite3_bind_int64(stmt_, at, *n);
            } else if (const auto* d = std::get_if<double>(&v)) {
                rc = sqlite3_bind_double(stmt_, at, *d);
            } else {
                const QString& text = std::get<QString>(v);
                char* const start = out;
                out = utf8.appendToBuffer(out, text);
                if (utf8.hasError()) {
                    // Ill-formed UTF-16 is stored as it always was: each lone surrogate as '?'.
                    const QByteArray same = text.toUtf8();
                    out = std::copy(same.begin(), same.end(), start);
                    // Clears the error so that the next text is judged by its own content.
                    utf8.resetState();
                }
                // SQLITE_STATIC means SQLite keeps only the pointer into text_. The explicit
                // length preserves embedded NULs, and an empty text is bound as empty, not as
                // NULL.
                rc = sqlite3_bind_text64(stmt_, at, start, sqlite3_uint64(out - start),
                                         SQLITE_STATIC, SQLITE_UTF8);
            }
            if (rc != SQLITE_OK) {
                throwFor(rc);
            }
        }
    }
    void bind(const QList<SqlValue>& params) {
        // The stated return type matters: without it the lambda would return a copy, and bind
        // needs the address of the stored value.
        bind(params.size(), [&](qsizetype i) -> const SqlValue& { return params[i]; });
    }

    // True while a row is available.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc == SQLITE_DONE) {
            return false;
        }
        throwFor(rc);
    }

    // The rows of one query share this list, which lets rows::Reader compare pointers to see
    // whether its column positions still hold.
    std::shared_ptr<const QList<QString>> names() const {
        auto names = std::make_shared<QList<QString>>();
        const int n = sqlite3_column_count(stmt_);
        for (int i = 0; i < n; ++i) {
            names->append(QString::fromUtf8(sqlite3_column_name(stmt_, i)));
        }
        return names;
    }

    QList<SqlValue> values() const {
        QList<SqlValue> out;
        const int n = sqlite3_column_count(stmt_);
        out.reserve(n);
        for (int i = 0; i < n; ++i) {
            // SQLite types each value, not each column, so the kind is asked for in every row.
            // Blobs fall into the default case and are read as UTF-8 text.
            switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_NULL:
                out.append(SqlValue{});
                break;
            case SQLITE_INTEGER:
                out.append(SqlValue{qint64(sqlite3_column_int64(stmt_, i))});
                break;
            case SQLITE_FLOAT:
                out.append(SqlValue{sqlite3_column_double(stmt_, i)});
                break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                // Must follow sqlite3_column_text, which may convert the value; the length is then
                // that of the converted text.
                const int len = sqlite3_column_bytes(stmt_, i);
                out.append(SqlValue{QString::fromUtf8(text, len)});
                break;
            }
            }
        }
        return out;
    }

private:
    [[noreturn]] void throwFor(int rc) const {
        throw DatabaseError(rc, QString::fromUtf8(sqlite3_errmsg(db_)));
    }

    SqliteConnection& c_;
    sqlite3* db_;
    const QString& sql_;
    SqliteConnection::Kept* kept_;
    sqlite3_stmt* stmt_ = nullptr;
    // Holds the bound texts; most fit without a heap block.
    QVarLengthArray<char, 1024> text_;
};

constexpr qsizetype keptStatements = 32;

} // namespace

// Matches the exact name, case included, and takes the first of duplicates. It throws rather than
// returning -1, so callers can use the position unchecked.
int SqlRow::indexOf(const char* name) const {
    const QLatin1String wanted(name);
    for (int i = 0; i < names_->size(); ++i) {
        if (names_->at(i) == wanted) {
            return i;
        }
    }
    throw DatabaseError(SQLITE_MISMATCH, QStringLiteral("the result has no column %1").arg(wanted));
}

// Nothing is converted: a stored 3.0 is a double and is refused like a text.
qint64 SqlRow::integer(int i) const {
    const SqlValue& v = at(i);
    if (isNull(v)) {
        nullInNotNull(*this, i);
    }
    if (const auto* n = std::get_if<qint64>(&v)) {
        return *n;
    }
    wrongType(*this, i, "an integer");
}

// Only NULL gives nullopt; a value of the wrong type still throws. The other optional readers work
// the same way.
std::optional<qint64> SqlRow::optionalInteger(int i) const {
    if (isNull(at(i))) {
        return std::nullopt;
    }
    return integer(i);
}

QString SqlRow::text(int i) const {
    const SqlValue& v = at(i);
    if (isNull(v)) {
        nullInNotNull(*this, i);
    }
    if (const auto* s = std::get_if<QString>(&v)) {
        return *s;
    }
    wrongType(*this, i, "text");
}

std::optional<QString> SqlRow::optionalText(int i) const {
    if (isNull(at(i))) {
        return std::nullopt;
    }
    return text(i);
}

bool SqlRow::boolean(int i) const {
    return integer(i) != 0;
}

QDateTime SqlRow::dateTime(int i) const {
    return decodeDateTime(integer(i));
}

std::optional<QDateTime> SqlRow::optionalDateTime(int i) const {
    if (isNull(at(i))) {
        return std::nullopt;
    }
    return dateTime(i);
}

// Fractions are lost, so a time with milliseconds does not compare equal after a round trip. 1999
// ms becomes 1, and -1500 ms becomes -1, not -2.
qint64 encodeDateTime(const QDateTime& t) {
    // Integer division truncates the milliseconds toward zero.
    return t.toMSecsSinceEpoch() / 1000;
}

QDateTime decodeDateTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

SqliteConnection::SqliteConnection(const QString& path) {
    const QByteArray file = path.toUtf8();
    const int rc =
        sqlite3_open_v2(file.constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. SQLite usually
        // supplies a handle even when opening fails, and it must be closed.
        const QString message =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(rc, QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMilliseconds);
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so these
    // go first.
    for (const auto& [sql, kept] : kept_) {
        sqlite3_finalize(kept.stmt);
    }
    sqlite3_close(db_);
}

// Null means either that no such statement is kept or that it is running. In both cases the caller
// compiles its own, since sharing one would disturb the outer run's position.
SqliteConnection::Kept* SqliteConnection::takeKept(const QString& sql) {
    const auto found = kept_.find(sql);
    if (found == kept_.end() || found->second.inUse) {
        return nullptr;
    }
    found->second.inUse = true;
    return &found->second;
}

void SqliteConnection::keep(Kept* kept, const QString& sql, sqlite3_stmt* stmt) noexcept {
    // The result is ignored because it only repeats an error that step has already thrown.
    // Clearing the bindings then drops the pointers into the Statement's buffer, which is about to
    // be destroyed.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (kept) {
        kept->inUse = false;
        return;
    }
    if (kept_.contains(sql)) {
        // A second one of the same text, made while the kept one was in use.
        sqlite3_finalize(stmt);
        return;
    }
    if (qsizetype(kept_.size()) >= keptStatements) {
        // Drops the first idle entry found, not the least recently used. Entries in use are passed
        // over because a Statement still points to them, so the count can exceed the limit when
        // all are busy.
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (!it->second.inUse) {
                sqlite3_finalize(it->second.stmt);
                kept_.erase(it);
                break;
            }
        }
    }
    kept_.emplace(sql, Kept{stmt, false});
}

int SqliteConnection::execute(const QString& sql, const QList<SqlValue>& params) {
    Statement stmt(*this, sql);
    stmt.bind(params);
    while (stmt.step()) {
    }
    // Counts the rows of the latest INSERT, UPDATE or DELETE; after any other kind of statement it
    // is still the earlier count.
    return sqlite3_changes(db_);
}

// Takes the assignments of a partial row and binds them by position. The names are not looked at,
// so the SQL must list its parameters in the same order.
int SqliteConnection::execute(const QString& sql,
                              const QList<std::pair<const char*, SqlValue>>& values) {
    Statement stmt(*this, sql);
    stmt.bind(values.size(), [&](qsizetype i) -> const SqlValue& { return values[i].second; });
    while (stmt.step()) {
    }
    return sqlite3_changes(db_);
}

QList<SqlRow> SqliteConnection::query(const QString& sql, const QList<SqlValue>& params) {
    Statement stmt(*this, sql);
    stmt.bind(params);
    QList<SqlRow> rows;
    std::shared_ptr<const QList<QString>> names;
    while (stmt.step()) {
        // Read after the first step because that step may recompile a kept statement when the
        // schema has changed.
        if (!names) {
            names = stmt.names();
        }
        rows.append(SqlRow(stmt.values(), names));
    }
    return rows;
}

// Runs several statements in one call, without parameters or reuse, and discards any rows. It
// stops at the first error; what ran before stays in effect unless a transaction surrounds it.
void SqliteConnection::executeScript(const QString& sql) {
    char* message = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString what =
            message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw DatabaseError(rc, what);
    }
}

qint64 SqliteConnection::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

// Takes the write lock at the start, so a later write in the transaction does not have to compete
// for it. Each try already waits for the busy timeout, and there are busyRetries + 1 tries.
void SqliteConnection::beginImmediate() {
    for (int retry = 0;; ++retry) {
        try {
            executeScript(QStringLiteral("BEGIN IMMEDIATE"));
            return;
        } catch (const DatabaseError& e) {
            // Extended codes carry the primary code in the low byte: 517 & 0xFF is 5, SQLITE_BUSY.
            if ((e.code() & 0xFF) != SQLITE_BUSY || retry == busyRetries) {
                throw;
            }
        }
    }
}

bool SqliteConnection::isAutocommit() const {
    return sqlite3_get_autocommit(db_) != 0;
}

// SQLite ends the transaction itself on some errors, and a ROLLBACK would then fail, hence the
// check.
void SqliteConnection::rollbackQuietly() noexcept {
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteConnection::undoSavepoint() noexcept {
    if (!sqlite3_get_autocommit(db_)) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so the RELEASE must
        // follow.
        sqlite3_exec(db_, "ROLLBACK TO body", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "RELEASE body", nullptr, nullptr, nullptr);
    }
}

// The first call decides for the whole process, even with an empty folder, which keeps SQLite's
// own choice; later calls do nothing.
void setTemporaryDirectoryOnce(const QString& folder) {
    static std::once_flag once;
    std::call_once(once, [&folder]() {
        if (folder.isEmpty()) {
            return;
        }
        // sqlite3_temp_directory must be set with sqlite3_mprintf-allocated memory.
        sqlite3_temp_directory = sqlite3_mprintf("%s", folder.toUtf8().constData());
    });
}

} // namespace zuvo::data
