#include "zuvo_desktop/src/offline/desktop_offline_platform.h"
#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"

#include "zuvo_core/src/fa.h"

#include "zuvo_testing/support/private_session_bus.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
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
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("ShowItems")) {
            return false;
        }
        shown += message.arguments().value(0).toStringList();
        connection.send(message.createReply());
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DesktopDownloadsSink, NamesAreCleaned) {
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopDownloadsSink::sanitise(QString::fromUtf8(c.given)), c.clean) << c.given;
    }
}

TEST(DesktopDownloadsSink, FindsAFreeNameInTheFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Downloads/zuvo");
    DesktopDownloadsSink sink(folder);
    EXPECT_EQ(zt::waitFor(sink.pathFor("report.csv")), folder + "/report.csv");
    EXPECT_TRUE(QDir(folder).exists()); // made, nothing written in it
    EXPECT_TRUE(QDir(folder).isEmpty());
    touch(folder + "/report.csv");
    EXPECT_EQ(zt::waitFor(sink.pathFor("report.csv")), folder + "/report (۲).csv");
    touch(folder + "/report (۲).csv");
    EXPECT_EQ(zt::waitFor(sink.pathFor("x/report.csv")), folder + "/report (۳).csv");
    touch(folder + "/notes");
    EXPECT_EQ(zt::waitFor(sink.pathFor("notes")), folder + "/notes (۲)");
    touch(folder + "/.hidden");
    EXPECT_EQ(zt::waitFor(sink.pathFor(".hidden")), folder + "/.hidden (۲)");

    // With every numbered name taken, the answer is still no existing path.
    touch(folder + "/full.txt");
    for (int n = 2; n <= 99; ++n) {
        touch(folder + "/full (" + zuvo::core::Fa::digits(n) + ").txt");
    }
    const QString past = zt::waitFor(sink.pathFor("full.txt"));
    EXPECT_FALSE(QFile::exists(past)) << past.toStdString();
    EXPECT_TRUE(past.startsWith(folder + "/full (")) << past.toStdString();
    EXPECT_TRUE(past.endsWith(").txt"));
}

TEST(DesktopDownloadsSink, RevealAsksTheFileManager) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    FakeFileManager fake;
    QDBusConnection service = bus.newConnection("file-manager");
    service.registerVirtualObject("/org/freedesktop/FileManager1", &fake);
    service.registerService("org.freedesktop.FileManager1");

    QTemporaryDir dir;
    DesktopDownloadsSink sink(dir.path(), bus.connection());
    EXPECT_FALSE(zt::waitFor(sink.reveal(dir.filePath("missing.pdf"))));
    EXPECT_FALSE(zt::waitFor(sink.reveal(dir.path()))); // a folder is no saved file
    EXPECT_TRUE(fake.shown.isEmpty());

    touch(dir.filePath("کارنامه.pdf"));
    EXPECT_TRUE(zt::waitFor(sink.reveal(dir.filePath("کارنامه.pdf"))));
    EXPECT_EQ(fake.shown, QStringList{QUrl::fromLocalFile(dir.filePath("کارنامه.pdf")).toString()});
}

TEST(DesktopOfflinePlatform, CannotMeasureTheDisk) {
    zuvo::desktop::DesktopOfflinePlatform platform;
    platform.prepare("/nowhere");
    EXPECT_EQ(platform.freeBytes(), -1);
}

} // namespace
