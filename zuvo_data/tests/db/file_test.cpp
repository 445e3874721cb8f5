/*
 * Checks where the default database file goes and which permission bits the file and its side
 * files end up with. The fixture points HOME and XDG_CONFIG_HOME into the temporary folder before
 * a test asks for the default path, and puts both back afterwards. Each test first runs a
 * statement through the database object and then compares the low nine mode bits with 0600.
 */
#include "zuvo_data/tests/db/db_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace zuvo::data::test {
namespace {

unsigned modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return unsigned(st.st_mode) & 0777u;
}

// A home of its own, without a Documents folder.
class DatabaseFileTest : public DbFixture {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            saved_.append({name, qgetenv(name)});
        }
        qputenv("HOME", dir_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
        // Under this mask a file created with mode 0666 would come out as 0644, so a result of
        // 0600 cannot come from the mask.
        previousMask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(previousMask_);
        for (const auto& [name, value] : saved_) {
            // qgetenv gives a null array for an unset variable but a merely empty one for a
            // variable set to nothing, so isNull keeps the two cases apart.
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }

    QList<std::pair<const char*, QByteArray>> saved_;
    mode_t previousMask_ = 0;
};

TEST_F(DatabaseFileTest, AMissingDocumentsFolderIsMadeAndEveryFileIsTheUsersAlone) {
    const QString path = ZuvoDatabase::defaultPath();
    ASSERT_EQ(QFileInfo(path).absolutePath(), dir_.filePath(QStringLiteral("Documents")));
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));

    ZuvoDatabase db;
    // WAL and shared memory are made with the file's mode.
    sync(db.query(QStringLiteral("PRAGMA journal_mode = WAL")));
    sync(db.pendingMutations().insert(db::PendingMutationChanges::insert(
        QStringLiteral("POST"), QStringLiteral("/v1/lessons/1/progress"), std::nullopt,
        QStringLiteral("key-1"), QDateTime::currentDateTime())));
    EXPECT_EQ(sync(db.pendingMutations().select()).size(), 1);
    // SQLite normally removes both side files when the last connection closes, so they are
    // measured while db is still open.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        SCOPED_TRACE(suffix.toStdString());
        EXPECT_EQ(modeOf(path + suffix), 0600u);
    }
    sync(db.close());
}

TEST_F(DatabaseFileTest, AFileOpenToOthersIsClosedToThem) {
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
    ZuvoDatabase db(path());
    EXPECT_TRUE(sync(db.offlineCopies().select()).isEmpty());
    EXPECT_EQ(modeOf(path()), 0600u);
}

} // namespace
} // namespace zuvo::data::test
