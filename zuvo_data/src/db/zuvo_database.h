#pragma once

#include "zuvo_data/src/db/background_worker.h"
#include "zuvo_data/src/db/rows.h"
#include "zuvo_data/src/db/schema.h"
#include "zuvo_data/src/db/statements.h"

#include <QMutex>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

class ZuvoDatabase;

// The typed statements of one table; each runs on the database worker and completes with its
// result or the engine's error.
template <typename Row> class Table {
public:
    Table(ZuvoDatabase& db) : db_(&db) {}

    QCoro::Task<QList<Row>> select(Condition where = {}, QString orderBy = {},
                                   std::optional<qint64> limit = std::nullopt) const;
    QCoro::Task<std::optional<Row>> selectOne(Condition where, QString orderBy = {}) const;
    template <typename Companion>
    requires std::is_same_v<typename Companion::Row, Row> QCoro::Task<qint64>
    insert(Companion row, InsertMode mode = InsertMode::plain)
    const;
    template <typename Companion>
    requires std::is_same_v<typename Companion::Row, Row> QCoro::Task<int> update(Condition where,
                                                                                  Companion changes)
    const;
    QCoro::Task<int> remove(Condition where) const;

private:
    ZuvoDatabase* db_;
};

// The program's local SQLite database. Making it starts the opening on its worker at once;
// every statement waits for the opening and fails with its error when it failed.
class ZuvoDatabase {
public:
    static constexpr int schemaVersion = schema::currentVersion;

    // "zuvo.sqlite" in the user's documents folder; empty when there is no such folder.
    static QString defaultPath();

    explicit ZuvoDatabase(QString path = defaultPath());
    // Finishes the statements already issued, then closes the connection.
    ~ZuvoDatabase();
    ZuvoDatabase(const ZuvoDatabase&) = delete;
    ZuvoDatabase& operator=(const ZuvoDatabase&) = delete;

    const QString& path() const { return path_; }

    // Runs `job` on the worker with the open connection. Jobs run one at a time in the order
    // they were issued; jobs that queue up while the worker is busy commit together (each in
    // its own savepoint, so a failing one changes nothing), and each completes only once its
    // changes are committed.
    template <typename T> QCoro::Task<T> run(std::function<T(SqliteConnection&)> job);

    // Raw statements.
    QCoro::Task<int> execute(QString sql, QList<SqlValue> params = {});
    QCoro::Task<QList<SqlRow>> query(QString sql, QList<SqlValue> params = {});

    Table<db::CachedDocument> cachedDocuments() { return {*this}; }
    Table<db::CartLine> cartLines() { return {*this}; }
    Table<db::PendingMutation> pendingMutations() { return {*this}; }
    Table<db::AnalyticEvent> analyticEvents() { return {*this}; }
    Table<db::OfflineCopy> offlineCopies() { return {*this}; }

    // Empties the five tables in one transaction. The auto-increment counters stay.
    QCoro::Task<> wipe();
    // Ends the connection; later statements fail.
    QCoro::Task<> close();

private:
    template <typename T> class Call;
    // One queued job: `execute` runs it (false when it failed), `fail` replaces its outcome by
    // an error, `complete` hands the outcome back to the caller's thread.
    struct Job {
        std::function<bool(SqliteConnection&)> execute;
        std::function<void(std::exception_ptr)> fail;
        std::function<void()> complete;
        // Set instead of `execute` for work outside any transaction (closing).
        std::function<void()> alone;
    };
    void enqueue(Job job);

    // Worker side.
    void open();
    SqliteConnection& connection();
    void runPending();
    void runGroup(SqliteConnection& c, QList<Job>& jobs, bool takeLateJobs);
    // The jobs queued since the batch was taken, up to the first one that runs alone.
    QList<Job> takeLate();
    // A group stops taking late jobs at this size, so its first ones are not held for long.
    static constexpr qsizetype maxGroup = 4096;

    QString path_;
    QMutex pendingMutex_;
    QList<Job> pending_;
    bool scheduled_ = false;
    std::unique_ptr<SqliteConnection> connection_;
    std::exception_ptr openError_;
    bool closed_ = false;
    // Last, so it stops (finishing its jobs) before the state above goes.
    BackgroundWorker worker_;
};

template <typename T> class ZuvoDatabase::Call {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
    };

public:
    Call(ZuvoDatabase* db, std::function<T(SqliteConnection&)> job)
        : db_(db), job_(std::move(job)), state_(std::make_shared<State>()) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        QObject* back = BackgroundWorker::callerContext();
        auto state = state_;
        db_->enqueue(Job{[job = std::move(job_), state](SqliteConnection& c) {
                             try {
                                 if constexpr (std::is_void_v<T>) {
                                     job(c);
                                     state->value.emplace();
                                 } else {
                                     state->value.emplace(job(c));
                                 }
                                 return true;
                             } catch (...) {
                                 state->error = std::current_exception();
                                 return false;
                             }
                         },
                         [state](std::exception_ptr error) {
                             state->value.reset();
                             state->error = std::move(error);
                         },
                         [back, handle]() {
                             QMetaObject::invokeMethod(
                                 back, [handle]() { handle.resume(); }, Qt::QueuedConnection);
                         },
                         {}});
    }

    T await_resume() {
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

private:
    ZuvoDatabase* db_;
    std::function<T(SqliteConnection&)> job_;
    std::shared_ptr<State> state_;
};

template <typename T> QCoro::Task<T> ZuvoDatabase::run(std::function<T(SqliteConnection&)> job) {
    // A named awaiter: GCC 12 may destroy temporaries of a co_await expression twice.
    Call<T> call(this, std::move(job));
    co_return co_await call;
}

template <typename Row>
QCoro::Task<QList<Row>> Table<Row>::select(Condition where, QString orderBy,
                                           std::optional<qint64> limit) const {
    return db_->run<QList<Row>>(
        [where = std::move(where), orderBy = std::move(orderBy), limit](SqliteConnection& c) {
            return sql::selectRows<Row>(c, where, orderBy, limit);
        });
}

template <typename Row>
QCoro::Task<std::optional<Row>> Table<Row>::selectOne(Condition where, QString orderBy) const {
    return db_->run<std::optional<Row>>(
        [where = std::move(where), orderBy = std::move(orderBy)](SqliteConnection& c) {
            const auto rows = sql::selectRows<Row>(c, where, orderBy, 1);
            return rows.isEmpty() ? std::nullopt : std::optional<Row>(rows.first());
        });
}

template <typename Row> template <typename Companion>
requires std::is_same_v<typename Companion::Row, Row> QCoro::Task<qint64>
Table<Row>::insert(Companion row, InsertMode mode)
const {
    return db_->run<qint64>([values = row.assignments(), mode](SqliteConnection& c) {
        return sql::insert(c, Row::table(), values, mode);
    });
}

template <typename Row> template <typename Companion>
requires std::is_same_v<typename Companion::Row, Row> QCoro::Task<int>
Table<Row>::update(Condition where, Companion changes)
const {
    return db_->run<int>(
        [where = std::move(where), values = changes.assignments()](SqliteConnection& c) {
            return sql::update(c, Row::table(), where, values);
        });
}

template <typename Row> QCoro::Task<int> Table<Row>::remove(Condition where) const {
    return db_->run<int>([where = std::move(where)](SqliteConnection& c) {
        return sql::remove(c, Row::table(), where);
    });
}

} // namespace zuvo::data
