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

// A file whose name nearly fills what a folder takes is still written (its temporary file's
// name is cut), and names are cut between letters, in bytes.
TEST(CheckedFile, LongNamesAreWrittenAndCutBetweenLetters) {
    QTemporaryDir dir;
    const QString name = QString(120, QChar(0x0634)) + ".csv"; // 244 bytes
    writeFileChecked(dir.filePath(name), "rows");
    EXPECT_EQ(read(dir.filePath(name)), "rows");
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());

    const QString marked = QString::fromUtf8("شِ"); // a letter and its mark: 4 bytes
    const struct {
        QString text;
        qsizetype bytes;
        QString kept;
    } cases[] = {
        {"report", 10, "report"},           {"report", 3, "rep"},
        {marked + marked, 7, marked},       {marked + marked, 3, ""},
        {QString::fromUtf8("a😀b"), 4, "a"}, // never half of a pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutToBytes(c.text, c.bytes), c.kept) << c.text.toStdString() << " " << c.bytes;
    }
}

// What a killed writer left (its temporary file, no longer held) goes; a file a live writer
// holds, and other hidden files, stay.
TEST(CheckedFile, OnlyTemporaryFilesNoWriterHoldsAreStale) {
    QTemporaryDir dir;
    for (const char* name : {".seg-1.ts.3k9x2w1q.part", ".index.m3u8.a1.part"}) {
        QFile stale(dir.filePath(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("half");
    }
    QFile other(dir.filePath(".last-played"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    CheckedFile live(dir.filePath("seg-2.ts"));
    ASSERT_TRUE(live.open());
    ASSERT_TRUE(live.write("in flight"));

    EXPECT_EQ(removeStaleParts(dir.path()), 2);
    const QStringList left = leftovers(dir.path());
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(".seg-2.ts.")) << left[0].toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(".last-played")));
    EXPECT_TRUE(live.commit());
    EXPECT_EQ(read(dir.filePath("seg-2.ts")), "in flight");
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());
}
