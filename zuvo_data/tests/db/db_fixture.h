#pragma once

#include "zuvo_data/src/db/zuvo_database.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace zuvo::data::test {

// Blocks on a task (QCoro's own waitFor is found by argument lookup, so the name differs).
template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::testing::waitFor(std::move(task));
}

// A temporary folder with a database file path in it, and direct SQLite access to the file
// for making fixtures and checking what is on disk.
class DbFixture : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("zuvo.sqlite")); }

    // Runs statements on the file with a separate connection (the database object must be
    // closed or not made yet).
    void raw(const QString& sql) const {
        SqliteConnection c(path());
        c.executeScript(sql);
    }
    QList<SqlRow> rawQuery(const QString& sql) const {
        SqliteConnection c(path());
        return c.query(sql);
    }
    QStringList column(const QString& sql) const {
        QStringList out;
        for (const auto& r : rawQuery(sql)) {
            out << r.text(0);
        }
        return out;
    }

    std::unique_ptr<ZuvoDatabase> openDb() { return std::make_unique<ZuvoDatabase>(path()); }

    QTemporaryDir dir_;
};

} // namespace zuvo::data::test
