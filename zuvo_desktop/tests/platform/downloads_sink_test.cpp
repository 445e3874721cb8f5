/*
 * Checks how DesktopDownloadsSink turns a suggested name into a path that can be written, and how
 * it shows a saved file to the user. A name is cleaned, shortened to fit and numbered until it is
 * free, but pathFor writes no file, so the tests create each one themselves to make the next call
 * collide. Revealing goes over a private session bus to FakeFileManager, which records the URIs it
 * receives. A last test covers the free space reported by the offline platform.
 */
#include "zuvo_desktop/src/offline/desktop_offline_platform.h"
#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/fa.h"

#include "zuvo_testing/support/private_session_bus.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using zuvo::desktop::DesktopDownloadsSink;
namespace zt = zuvo::testing;

namespace {

// The file manager's ShowItems, recording what it was asked to show.
class FakeFileManager : public QDBusVirtualObject {
public:
    QStringList shown;
    // A virtual object gets the raw messages for its path, so it must send the reply itself.
    // Returning false leaves the message unhandled, and QtDBus answers the caller with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("ShowItems")) {
            return false;
        }
        // With no arguments, value(0) is an invalid QVariant and adds an empty list, so a
        // malformed call does not crash the fake.
        shown += message.arguments().value(0).toStringList();
        connection.send(message.createReply());
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// The parent folder must exist already. A failed ASSERT leaves just this helper, not the test that
// called it, though the test is still marked as failed.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DesktopDownloadsSink, NamesAreCleaned) {
    // Only the part after the last slash or backslash is kept, so the first case shrinks to
    // "c:d.csv" and then becomes "c_d.csv". Forbidden and control characters turn into one
    // underscore each, while direction marks vanish without a trace. If nothing usable remains,
    // the name is "download".
    const struct {
        const char* given;
        const char* clean;
    } cases[] = {
        {"a/b\\c:d.csv", "c_d.csv"},
        {" .. ", "download"},
        {"", "download"},
        {"x/", "download"},
        {"ok*?\"<>|.txt", "ok______.txt"},
        {"\x01tab\x1f.pdf", "_tab_.pdf"},
        {"  report.csv ", "report.csv"},
        // Marks that turn the direction: "\u202Egnp.exe" shows as "exe.png".
        {"\u202Egnp.exe", "gnp.exe"},
        {"\u2067\u0641\u0627\u06CC\u0644\u2069.pdf\u200F", "\u0641\u0627\u06CC\u0644.pdf"},
        {"a\u202Ab\u202Bc\u202Cd\u202De\u2066f\u2068g\u200Eh\u061Ci.txt", "abcdefghi.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopDownloadsSink::sanitise(QString::fromUtf8(c.given)), c.clean) << c.given;
    }
}

TEST(DesktopDownloadsSink, FindsAFreeNameInTheFolder) {
    QTemporaryDir dir;
    // Two levels that do not exist yet, so the sink has to make the parent as well.
    const QString folder = dir.filePath("Downloads/zuvo");
    DesktopDownloadsSink sink(folder);
    EXPECT_EQ(zt::waitFor(sink.pathFor("report.csv")), folder + "/report.csv");
    EXPECT_TRUE(QDir(folder).exists()); // made, nothing written in it
    EXPECT_TRUE(QDir(folder).isEmpty());
    touch(folder + "/report.csv");
    // Numbering starts at 2, in Persian digits, and goes before the extension.
    EXPECT_EQ(zt::waitFor(sink.pathFor("report.csv")), folder + "/report (۲).csv");
    touch(folder + "/report (۲).csv");
    // The name is cleaned before the search, so this one collides with the two files above and
    // gets 3.
    EXPECT_EQ(zt::waitFor(sink.pathFor("x/report.csv")), folder + "/report (۳).csv");
    touch(folder + "/notes");
    EXPECT_EQ(zt::waitFor(sink.pathFor("notes")), folder + "/notes (۲)");
    touch(folder + "/.hidden");
    // A leading dot does not start an extension, so the number goes at the end instead of in front
    // of ".hidden".
    EXPECT_EQ(zt::waitFor(sink.pathFor(".hidden")), folder + "/.hidden (۲)");

    // With every numbered name taken, the answer is still no existing path.
    touch(folder + "/full.txt");
    // Uses the same digits as the sink; with Latin ones the names would differ and the sink would
    // find number 2 free.
    for (int n = 2; n <= 99; ++n) {
        touch(folder + "/full (" + zuvo::core::Fa::digits(n) + ").txt");
    }
    const QString past = zt::waitFor(sink.pathFor("full.txt"));
    EXPECT_FALSE(QFile::exists(past)) << past.toStdString();
    EXPECT_TRUE(past.startsWith(folder + "/full (")) << past.toStdString();
    EXPECT_TRUE(past.endsWith(").txt"));
}

// A title longer than a folder takes (about 120 Persian letters and more) is cut, between
// letters and in bytes, so that the name, its extension and its copy number fit; the file can
// then be written.
TEST(DesktopDownloadsSink, ALongNameIsCutToFitAndKeepsItsExtensionAndCounter) {
    QTemporaryDir dir;
    DesktopDownloadsSink sink(dir.path());
    const QString persian = QString::fromUtf8("گزارش") + QChar(0x0650); // a letter with its mark
    QString title;
    // Each turn adds 7 UTF-16 units: five letters, the mark and a space. The loop ends after 58
    // turns with 406 units, which are 754 bytes in UTF-8, since each letter and mark takes two.
    while (title.size() < 400) {
        title += persian + QChar(u' ');
    }
    const struct {
        QString given;
        QString extension;
    } cases[] = {
        {title + ".pdf", ".pdf"},
        {title, ""},
        {QString(300, u'x') + ".csv", ".csv"},
    };
    for (const auto& c : cases) {
        QStringList names;
        // Every pass leaves its file behind, so the same title yields the plain name, then number
        // 2, then number 3.
        for (int copy = 1; copy <= 3; ++copy) {
            const QString path = zt::waitFor(sink.pathFor(c.given));
            const QString name = QFileInfo(path).fileName();
            // The limit applies to encoded bytes, not to the length of the QString, which for
            // Persian text is about half as large.
            EXPECT_LE(QFile::encodeName(name).size(), 255) << path.toStdString();
            EXPECT_TRUE(name.endsWith(c.extension)) << path.toStdString();
            EXPECT_TRUE(c.given.startsWith(name.left(20))) << path.toStdString();
            // Never half a character, never a letter cut from its mark.
            EXPECT_EQ(QString::fromUtf8(QFile::encodeName(name)), name);
            // In the title this letter is always followed by its mark, so finding it alone means
            // that the cut fell between the two.
            EXPECT_FALSE(name.contains(QRegularExpression(QString::fromUtf8("ش(?!\u0650)"))))
                << path.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
            names << name;
        }
        // The cut must leave room for the number and the extension together, so the base of a
        // numbered copy may be shorter than that of the first.
        EXPECT_TRUE(names[1].endsWith(" (۲)" + c.extension)) << names[1].toStdString();
        EXPECT_TRUE(names[2].endsWith(" (۳)" + c.extension)) << names[2].toStdString();
    }
}

// The learner is told why nothing could be saved, not that something unexpected happened.
TEST(DesktopDownloadsSink, AFolderThatCannotBeMadeSaysWhy) {
    QTemporaryDir dir;
    touch(dir.filePath("file"));
    // The parent is a regular file, so creating the folder fails whatever the user's permissions
    // are.
    DesktopDownloadsSink sink(dir.filePath("file/Downloads"));
    try {
        zt::waitFor(sink.pathFor("a.pdf"));
        ADD_FAILURE() << "a folder was made under a file";
    } catch (const zuvo::core::StorageError& e) {
        EXPECT_EQ(e.error(), zuvo::core::WriteError::folderUnusable);
    }
}

TEST(DesktopDownloadsSink, RevealAsksTheFileManager) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    FakeFileManager fake;
    // The fake has its own connection, so the sink's request crosses the bus as it would between
    // two processes.
    QDBusConnection service = bus.newConnection("file-manager");
    service.registerVirtualObject("/org/freedesktop/FileManager1", &fake);
    service.registerService("org.freedesktop.FileManager1");

    QTemporaryDir dir;
    DesktopDownloadsSink sink(dir.path(), bus.connection());
    // Both refusals come before any request is sent, as the empty list below confirms.
    EXPECT_FALSE(zt::waitFor(sink.reveal(dir.filePath("missing.pdf"))));
    EXPECT_FALSE(zt::waitFor(sink.reveal(dir.path()))); // a folder is no saved file
    EXPECT_TRUE(fake.shown.isEmpty());

    touch(dir.filePath("کارنامه.pdf"));
    EXPECT_TRUE(zt::waitFor(sink.reveal(dir.filePath("کارنامه.pdf"))));
    // The request carries a file URL, not a bare path. The list grows with each call, so equality
    // also shows that this file was asked for once.
    EXPECT_EQ(fake.shown, QStringList{QUrl::fromLocalFile(dir.filePath("کارنامه.pdf")).toString()});
}

TEST(DesktopOfflinePlatform, CannotMeasureTheDisk) {
    zuvo::desktop::DesktopOfflinePlatform platform;
    platform.prepare("/nowhere");
    // A negative value cannot be mistaken for a full disk, which would be 0.
    EXPECT_EQ(platform.freeBytes(), -1);
}

} // namespace
