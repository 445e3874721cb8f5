#pragma once

#include "zuvo_data/src/db/background_worker.h"
#include "zuvo_data/src/db/completion_queue.h"
#include "zuvo_data/src/db/rows.h"
#include "zuvo_data/src/db/schema.h"
#include "zuvo_data/src/db/statements.h"

#include <QMutex>
#include <QString>
#include <atomic>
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
    template <typename Changes>
    requires std::is_same_v<typename Changes::Row, Row> QCoro::Task<qint64>
    insert(Changes row, InsertMode mode = InsertMode::plain)
    const;
    template <typename Changes>
    requires std::is_same_v<typename Changes::Row, Row> QCoro::Task<int> update(Condition where,
                                                                                Changes changes)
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
    // The same for a job that changes the file with one statement at most: it needs no
    // savepoint, since the engine undoes a failing statement by itself.
    template <typename T> QCoro::Task<T> runOneWrite(std::function<T(SqliteConnection&)> job);
    // Queues a one-write job nobody awaits; what it throws is dropped.
    void submit(std::function<void(SqliteConnection&)> job);

    // Worker side, for jobs that keep state between runs: a number that moves on before every
    // job and at every rollback. A job that finds it one above the value it left knows that no
    // other job ran and nothing was undone since.
    quint64 serial() const { return serial_; }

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
    class Detached;
    class Closing;

    // One queued job. An awaited job lives in its caller's coroutine frame until `finish`
    // resumes the caller; a detached one deletes itself there.
    class Job {
    public:
        enum class Kind { savepoint, oneWrite, alone };
        explicit Job(Kind kind) : kind(kind) {}
        virtual ~Job() = default;
        // Worker side: runs it; false when it failed.
        virtual bool execute(SqliteConnection& c) = 0;
        // Replaces its outcome by an error.
        virtual void fail(std::exception_ptr error) = 0;
        // For `alone` jobs: runs outside any transaction and without the connection.
        virtual void runAlone() {}

        const Kind kind;
        // Where the caller resumes; null for a detached job.
        CompletionQueue* back = nullptr;
        std::coroutine_handle<> handle;
    };
    void enqueue(Job* job);

    // Worker side.
    void open();
    SqliteConnection& connection();
    void runPending();
    void runBatch(const QList<Job*>& batch);
    void runGroup(SqliteConnection& c, QList<Job*>& jobs, bool takeLateJobs);
    // The jobs queued since the batch was taken, up to the first one that runs alone.
    QList<Job*> takeLate();
    // Resumes the callers of finished jobs (one event per caller thread) and frees the
    // detached ones.
    static void finish(const QList<Job*>& jobs);
    // A group stops taking late jobs once it has run this long, so its first ones are not
    // held for long.
    static constexpr qint64 maxGroupMilliseconds = 25;
    // How long the worker watches for a next job once it has none.
    static constexpr qint64 watchNanoseconds = 250'000;

    QString path_;
    QMutex pendingMutex_;
    QList<Job*> pending_;
    // Whether pending_ holds jobs: a hint read without the lock.
    std::atomic<bool> jobsWaiting_ = false;
    bool scheduled_ = false;
    std::unique_ptr<SqliteConnection> connection_;
    std::exception_ptr openError_;
    bool closed_ = false;
    quint64 serial_ = 0;
    // Last, so it stops (finishing its jobs) before the state above goes.
    BackgroundWorker worker_;
};

template <typename T>
class ZuvoDatabase::Call final : public Job, public WorkerCall<T, SqliteConnection&> {
public:
    Call(ZuvoDatabase* db, std::function<T(SqliteConnection&)> job, Kind kind)
        : Job(kind), WorkerCall<T, SqliteConnection&>(std::move(job)), db_(db) {}

    void await_suspend(std::coroutine_handle<> handle) {
        this->back = &CompletionQueue::current();
        this->handle = handle;
        db_->enqueue(this);
    }

    bool execute(SqliteConnection& c) override { return this->run(c); }
    void fail(std::exception_ptr error) override { this->failWith(std::move(error)); }

private:
    ZuvoDatabase* db_;
};

template <typename T> QCoro::Task<T> ZuvoDatabase::run(std::function<T(SqliteConnection&)> job) {
    // A named awaiter: GCC 12 may destroy temporaries of a co_await expression twice.
    Call<T> call(this, std::move(job), Job::Kind::savepoint);
    co_return co_await call;
}

template <typename T>
QCoro::Task<T> ZuvoDatabase::runOneWrite(std::function<T(SqliteConnection&)> job) {
    Call<T> call(this, std::move(job), Job::Kind::oneWrite);
    co_return co_await call;
}

template <typename Row>
QCoro::Task<QList<Row>> Table<Row>::select(Condition where, QString orderBy,
                                           std::optional<qint64> limit) const {
    return db_->runOneWrite<QList<Row>>(
        [where = std::move(where), orderBy = std::move(orderBy), limit](SqliteConnection& c) {
            return sql::selectRows<Row>(c, where, orderBy, limit);
        });
}

template <typename Row>
QCoro::Task<std::optional<Row>> Table<Row>::selectOne(Condition where, QString orderBy) const {
    return db_->runOneWrite<std::optional<Row>>(
        [where = std::move(where), orderBy = std::move(orderBy)](SqliteConnection& c) {
            const auto rows = sql::selectRows<Row>(c, where, orderBy, 1);
            return rows.isEmpty() ? std::nullopt : std::optional<Row>(rows.first());
        });
}

template <typename Row> template <typename Changes>
requires std::is_same_v<typename Changes::Row, Row> QCoro::Task<qint64>
Table<Row>::insert(Changes row, InsertMode mode)
const {
    return db_->runOneWrite<qint64>([values = row.assignments(), mode](SqliteConnection& c) {
        return sql::insert(c, Row::table(), values, mode);
    });
}

template <typename Row> template <typename Changes>
requires std::is_same_v<typename Changes::Row, Row> QCoro::Task<int>
Table<Row>::update(Condition where, Changes changes)
const {
    return db_->runOneWrite<int>(
        [where = std::move(where), values = changes.assignments()](SqliteConnection& c) {
            return sql::update(c, Row::table(), where, values);
        });
}

template <typename Row> QCoro::Task<int> Table<Row>::remove(Condition where) const {
    return db_->runOneWrite<int>([where = std::move(where)](SqliteConnection& c) {
        return sql::remove(c, Row::table(), where);
    });
}

} // namespace zuvo::data
