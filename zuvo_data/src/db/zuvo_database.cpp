#include "zuvo_data/src/db/zuvo_database.h"

#include <QDir>
#include <QStandardPaths>
#include <sqlite3.h>

namespace zuvo::data {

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
        auto c = std::make_unique<SqliteConnection>(path_);
        schema::migrate(*c);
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
    return worker_.run<void>([this]() {
        connection_.reset();
        closed_ = true;
    });
}

} // namespace zuvo::data
