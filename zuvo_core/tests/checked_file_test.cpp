#include "zuvo_core/src/checked_file.h"
#include "zuvo_testing/support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zuvo::core;

namespace {

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(CheckedFile, WritesPrivateFilesInPrivateFoldersAndReplacesWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/prefs.json");
    writeFileChecked(path, "first");
    writeFileChecked(path, "second");
    EXPECT_EQ(read(path), "second");
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(dir.filePath("a")), 0700);
    EXPECT_EQ(modeOf(dir.filePath("a/b")), 0700);
    EXPECT_TRUE(leftovers(dir.filePath("a/b")).isEmpty());
}

TEST(CheckedFile, AFileWhereTheFolderShouldBeIsAnUnusableFolder) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("offline"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(tryWriteFile(dir.filePath("offline/x/seg-0.ts"), "bytes"),
              WriteError::folderUnusable);
    EXPECT_EQ(makePrivateFolder(dir.filePath("offline")), WriteError::folderUnusable);
    try {
        writeFileChecked(dir.filePath("offline/x"), "bytes");
        FAIL() << "no error";
    } catch (const StorageError& e) {
        EXPECT_EQ(e.error(), WriteError::folderUnusable);
        EXPECT_EQ(e.message(), writeErrorMessage(WriteError::folderUnusable));
    }
}

// A real full disk (a small tmpfs): every way of running out of room fails, the file that was
// there stays as it was, and nothing half-written is left.
TEST(CheckedFile, AFullDiskNeverLeavesAShortFileReportedAsSaved) {
    zuvo::testing::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    const QString path = disk.path("store.bin");
    writeFileChecked(path, QByteArray(1000, 'o'));

    struct Case {
        const char* name;
        qint64 keep; // bytes left free before the write
        qint64 size;
    };
    for (const Case& c : {Case{"no space at all", 0, 10}, Case{"space for a part", 4096, 20000},
                          Case{"bigger than the disk", 32 * 1024, 200 * 1024}}) {
        disk.fill(c.keep);
        CheckedFile file(path);
        const bool written = file.open() && file.write(QByteArray(c.size, 'n')) && file.commit();
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(file.error(), WriteError::diskFull) << c.name;
        EXPECT_EQ(read(path), QByteArray(1000, 'o')) << c.name;
        EXPECT_TRUE(leftovers(disk.path()).isEmpty()) << c.name;
        disk.release();
    }
    EXPECT_EQ(writeErrorMessage(WriteError::diskFull),
              QStringLiteral("فضای دیسک پر است؛ کمی فضا آزاد کنید و دوباره تلاش کنید."));
}
