#include "zuvo_data/src/db/zuvo_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zuvo::data {

namespace {

// Makes the folder when it is missing, and the file readable and writable by the user alone;
// the engine gives its journal, WAL and shared-memory files the mode of the file.
void prepareFile(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw DatabaseError(SQLITE_CANTOPEN,
                            QStringLiteral("cannot create the folder %1").arg(folder));
    }
#ifdef Q_OS_UNIX
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        throw DatabaseError(SQLITE_CANTOPEN,
                            QStringLiteral("cannot open %1: %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // A file made by an older build may be open to others.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
#endif
}

} // namespace

QString ZuvoDatabase::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        return {};
    }
    return QDir(folder).filePath(QStringLiteral("zuvo.sqlite"));
}

ZuvoDatabase::ZuvoDatabase(QString path)
    : path_(std::move(path)), worker_(QStringLiteral("zuvo-database")) {
    setTemporaryDirectoryOnce(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    worker_.post([this]() { open(); });
}

ZuvoDatabase::~ZuvoDatabase() {
    worker_.post([this]() { connection_.reset(); });
}

void ZuvoDatabase::open() {
    try {
        if (path_.isEmpty()) {
            throw DatabaseError(SQLITE_CANTOPEN, QStringLiteral("no documents folder"));
        }
        prepareFile(path_);
        auto c = std::make_unique<SqliteConnection>(path_);
        schema::migrate(*c);
        // A commit is one synced append to the write-ahead log instead of a rollback journal
        // written, synced and deleted around a synced database write.
        c->executeScript(QStringLiteral("PRAGMA journal_mode = WAL"));
        c->executeScript(QStringLiteral("PRAGMA foreign_keys = ON"));
        connection_ = std::move(c);
    } catch (...) {
        openError_ = std::current_exception();
    }
}

SqliteConnection& ZuvoDatabase::connection() {
    if (openError_) {
        std::rethrow_exception(openError_);
    }
    if (closed_ || !connection_) {
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("the database is closed"));
    }
    return *connection_;
}

QCoro::Task<int> ZuvoDatabase::execute(QString sql, QList<SqlValue> params) {
    return run<int>([sql = std::move(sql), params = std::move(params)](SqliteConnection& c) {
        return c.execute(sql, params);
    });
}

QCoro::Task<QList<SqlRow>> ZuvoDatabase::query(QString sql, QList<SqlValue> params) {
    return run<QList<SqlRow>>([sql = std::move(sql), params = std::move(params)](
                                  SqliteConnection& c) { return c.query(sql, params); });
}

QCoro::Task<> ZuvoDatabase::wipe() {
    return run<void>([](SqliteConnection& c) {
        c.transaction([&c]() {
            for (const TableSpec* t : {&db::CachedDocument::table(), &db::CartLine::table(),
                                       &db::PendingMutation::table(), &db::AnalyticEvent::table(),
                                       &db::OfflineCopy::table()}) {
                sql::remove(c, *t, Condition::all());
            }
        });
    });
}

class ZuvoDatabase::Detached final : public Job {
public:
    explicit Detached(std::function<void(SqliteConnection&)> job)
        : Job(Kind::oneWrite), job_(std::move(job)) {}
    bool execute(SqliteConnection& c) override {
        try {
            job_(c);
            return true;
        } catch (...) {
            return false;
        }
    }
    void fail(std::exception_ptr) override {}

private:
    std::function<void(SqliteConnection&)> job_;
};

class ZuvoDatabase::Closing final : public Job {
public:
    explicit Closing(ZuvoDatabase* db) : Job(Kind::alone), db_(db) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        back = &CompletionQueue::current();
        this->handle = handle;
        db_->enqueue(this);
    }
    void await_resume() const noexcept {}

    bool execute(SqliteConnection&) override { return true; }
    void fail(std::exception_ptr) override {}
    void runAlone() override {
        db_->connection_.reset();
        db_->closed_ = true;
    }

private:
    ZuvoDatabase* db_;
};

void ZuvoDatabase::submit(std::function<void(SqliteConnection&)> job) {
    enqueue(new Detached(std::move(job)));
}

QCoro::Task<> ZuvoDatabase::close() {
    Closing closing(this);
    co_await closing;
}

void ZuvoDatabase::enqueue(Job* job) {
    bool schedule = false;
    {
        QMutexLocker lock(&pendingMutex_);
        pending_.append(job);
        jobsWaiting_.store(true, std::memory_order_relaxed);
        schedule = !std::exchange(scheduled_, true);
    }
    if (schedule) {
        worker_.post([this]() { runPending(); });
    }
}

void ZuvoDatabase::finish(const QList<Job*>& jobs) {
    std::vector<std::coroutine_handle<>> handles;
    CompletionQueue* back = nullptr;
    for (Job* job : jobs) {
        if (!job->back) {
            delete job;
            continue;
        }
        if (job->back != back) {
            if (back) {
                back->resume(handles);
            }
            handles.clear();
            back = job->back;
        }
        handles.push_back(job->handle);
    }
    if (back) {
        back->resume(handles);
    }
}

void ZuvoDatabase::runPending() {
    // A caller that awaited a job tends to issue its next one moments after it resumes: the
    // worker watches for it a little while before it goes to sleep, rather than be woken for
    // it. While it watches, it stays scheduled, so new jobs post nothing; it reads the hint
    // alone, so callers queueing jobs meanwhile do not wait for the lock.
    QElapsedTimer idle;
    for (;;) {
        if (idle.isValid() && !jobsWaiting_.load(std::memory_order_relaxed) &&
            idle.nsecsElapsed() < watchNanoseconds) {
            QThread::yieldCurrentThread();
            continue;
        }
        QList<Job*> batch;
        {
            QMutexLocker lock(&pendingMutex_);
            if (!pending_.isEmpty()) {
                batch.swap(pending_);
                jobsWaiting_.store(false, std::memory_order_relaxed);
            } else if (!idle.isValid()) {
                idle.start();
            } else {
                scheduled_ = false;
                return;
            }
        }
        if (!batch.isEmpty()) {
            idle.invalidate();
            runBatch(batch);
        }
    }
}

void ZuvoDatabase::runBatch(const QList<Job*>& batch) {
    QList<Job*> group;
    // Only the batch's last group may take jobs queued after the batch: they come after it.
    const auto flush = [&](bool last) {
        if (group.isEmpty()) {
            return;
        }
        SqliteConnection* c = nullptr;
        std::exception_ptr unusable;
        try {
            c = &connection();
        } catch (...) {
            unusable = std::current_exception();
        }
        if (c) {
            runGroup(*c, group, last);
        } else {
            for (Job* job : group) {
                job->fail(unusable);
            }
        }
        finish(group);
        group.clear();
    };
    for (Job* job : batch) {
        if (job->kind == Job::Kind::alone) {
            flush(false);
            ++serial_;
            job->runAlone();
            finish({job});
        } else {
            group.append(job);
        }
    }
    flush(true);
}

QList<ZuvoDatabase::Job*> ZuvoDatabase::takeLate() {
    QMutexLocker lock(&pendingMutex_);
    qsizetype n = 0;
    while (n < pending_.size() && pending_[n]->kind != Job::Kind::alone) {
        ++n;
    }
    QList<Job*> late = pending_.first(n);
    pending_.remove(0, n);
    if (pending_.isEmpty()) {
        jobsWaiting_.store(false, std::memory_order_relaxed);
    }
    return late;
}

void ZuvoDatabase::runGroup(SqliteConnection& c, QList<Job*>& jobs, bool takeLateJobs) {
    // A lone job commits by itself unless jobs may still join it: the first job of a burst
    // opens the transaction the next ones share, so the burst does not pay a commit more.
    if ((jobs.size() == 1 && !takeLateJobs) || !c.isAutocommit()) {
        for (Job* job : jobs) {
            ++serial_;
            if (!job->execute(c)) {
                ++serial_;
            }
        }
        return;
    }
    // Several jobs: one transaction; each job that may write more than once runs in its own
    // savepoint.
    QElapsedTimer running;
    running.start();
    qsizetype groupStart = 0;
    const auto begin = [&](qsizetype from) {
        groupStart = from;
        // Holding the write lock from the start: a read followed by a write in a deferred
        // transaction fails at once when another process wrote in between.
        c.beginImmediate();
    };
    const auto runFrom = [&](qsizetype from) {
        for (qsizetype i = from; i < jobs.size(); ++i) {
            if (c.isAutocommit()) {
                begin(i);
            }
            Job& job = *jobs[i];
            const bool savepoint = job.kind == Job::Kind::savepoint;
            if (savepoint) {
                c.execute(QStringLiteral("SAVEPOINT job"));
            }
            ++serial_;
            const bool ok = job.execute(c);
            if (!ok) {
                ++serial_;
            }
            if (c.isAutocommit()) {
                // The engine rolled the whole transaction back: the jobs before this one in
                // it are undone too.
                ++serial_;
                const auto lost = std::make_exception_ptr(
                    DatabaseError(SQLITE_ABORT, QStringLiteral("the transaction was rolled back")));
                for (qsizetype j = groupStart; j < i; ++j) {
                    jobs[j]->fail(lost);
                }
                continue;
            }
            if (savepoint) {
                if (!ok) {
                    c.execute(QStringLiteral("ROLLBACK TO job"));
                }
                c.execute(QStringLiteral("RELEASE job"));
            }
        }
    };
    try {
        begin(0);
        runFrom(0);
        // Jobs queued while these ran share their commit.
        for (QList<Job*> late; takeLateJobs && running.elapsed() < maxGroupMilliseconds &&
                               !(late = takeLate()).isEmpty();) {
            const qsizetype from = jobs.size();
            jobs.append(late);
            runFrom(from);
        }
        if (!c.isAutocommit()) {
            c.execute(QStringLiteral("COMMIT"));
        }
    } catch (...) {
        ++serial_;
        const auto error = std::current_exception();
        if (!c.isAutocommit()) {
            c.rollbackQuietly();
        }
        for (qsizetype j = groupStart; j < jobs.size(); ++j) {
            jobs[j]->fail(error);
        }
    }
}

} // namespace zuvo::data
