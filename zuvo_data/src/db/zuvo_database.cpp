#include "zuvo_data/src/db/zuvo_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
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

QCoro::Task<> ZuvoDatabase::close() {
    struct Awaiter {
        ZuvoDatabase* db;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            QObject* back = BackgroundWorker::callerContext();
            Job job;
            job.alone = [db = db]() {
                db->connection_.reset();
                db->closed_ = true;
            };
            job.fail = [](std::exception_ptr) {};
            job.complete = [back, handle]() {
                QMetaObject::invokeMethod(
                    back, [handle]() { handle.resume(); }, Qt::QueuedConnection);
            };
            db->enqueue(std::move(job));
        }
        void await_resume() const noexcept {}
    };
    Awaiter awaiter{this};
    co_await awaiter;
}

void ZuvoDatabase::enqueue(Job job) {
    bool schedule = false;
    {
        QMutexLocker lock(&pendingMutex_);
        pending_.append(std::move(job));
        schedule = !std::exchange(scheduled_, true);
    }
    if (schedule) {
        worker_.post([this]() { runPending(); });
    }
}

void ZuvoDatabase::runPending() {
    QList<Job> batch;
    {
        QMutexLocker lock(&pendingMutex_);
        batch.swap(pending_);
        scheduled_ = false;
    }
    QList<Job> group;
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
            for (auto& job : group) {
                job.fail(unusable);
            }
        }
        for (auto& job : group) {
            job.complete();
        }
        group.clear();
    };
    for (auto& job : batch) {
        if (job.alone) {
            flush(false);
            job.alone();
            job.complete();
        } else {
            group.append(std::move(job));
        }
    }
    flush(true);
}

QList<ZuvoDatabase::Job> ZuvoDatabase::takeLate() {
    QMutexLocker lock(&pendingMutex_);
    qsizetype n = 0;
    while (n < pending_.size() && !pending_[n].alone) {
        ++n;
    }
    QList<Job> late;
    late.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        late.append(std::move(pending_[i]));
    }
    pending_.remove(0, n);
    return late;
}

void ZuvoDatabase::runGroup(SqliteConnection& c, QList<Job>& jobs, bool takeLateJobs) {
    if (jobs.size() == 1 || !c.isAutocommit()) {
        for (auto& job : jobs) {
            job.execute(c);
        }
        return;
    }
    // Several jobs: one transaction, each job in its own savepoint.
    qsizetype groupStart = 0;
    const auto begin = [&](qsizetype from) {
        groupStart = from;
        c.execute(QStringLiteral("BEGIN"));
    };
    const auto runFrom = [&](qsizetype from) {
        for (qsizetype i = from; i < jobs.size(); ++i) {
            if (c.isAutocommit()) {
                begin(i);
            }
            c.execute(QStringLiteral("SAVEPOINT job"));
            const bool ok = jobs[i].execute(c);
            if (c.isAutocommit()) {
                // The engine rolled the whole transaction back: the jobs before this one in
                // it are undone too.
                const auto lost = std::make_exception_ptr(
                    DatabaseError(SQLITE_ABORT, QStringLiteral("the transaction was rolled back")));
                for (qsizetype j = groupStart; j < i; ++j) {
                    jobs[j].fail(lost);
                }
                continue;
            }
            if (!ok) {
                c.execute(QStringLiteral("ROLLBACK TO job"));
            }
            c.execute(QStringLiteral("RELEASE job"));
        }
    };
    try {
        begin(0);
        runFrom(0);
        // Jobs queued while these ran share their commit.
        for (QList<Job> late;
             takeLateJobs && jobs.size() < maxGroup && !(late = takeLate()).isEmpty();) {
            const qsizetype from = jobs.size();
            jobs.append(std::move(late));
            runFrom(from);
        }
        if (!c.isAutocommit()) {
            c.execute(QStringLiteral("COMMIT"));
        }
    } catch (...) {
        const auto error = std::current_exception();
        if (!c.isAutocommit()) {
            c.rollbackQuietly();
        }
        for (qsizetype j = groupStart; j < jobs.size(); ++j) {
            jobs[j].fail(error);
        }
    }
}

} // namespace zuvo::data
