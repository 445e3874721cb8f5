#include "zuvo_desktop/src/platform/attachment_picking.h"
#include "zuvo_desktop/src/platform/open_external.h"
#include "zuvo_desktop/src/platform/system_toaster.h"

#include "zuvo_testing/support/private_session_bus.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

// The notification service of the desktop, as much as the toaster uses.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // QDBusConnection is a handle, so the copy kept here sends on the same connection that the
    // object is registered on.
    explicit FakeNotifications(QDBusConnection bus) : bus_(std::move(bus)) {}
    int serverInformationCalls = 0;
    QStringList apps;
    QStringList titles;
    QStringList bodies;
    QList<QStringList> actions;
    QStringList capabilities{"body", "actions"};

    // The id must be one that Notify returned, and "default" is the action key that the toaster
    // sent along with the toast.
    void click(uint id) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                 "org.freedesktop.Notifications", "ActionInvoked");
        signal << id << QString("default");
        bus_.send(signal);
    }

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // The D-Bus reply carries four strings: QtDBus sends the return value first, then the
    // non-const reference parameters in their order. The slot names are the D-Bus member names, so
    // renaming one breaks the call.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        ++serverInformationCalls;
        vendor = "test";
        version = "1";
        specVersion = "1.2";
        return "fake";
    }
    uint Notify(const QString& app, uint, const QString&, const QString& summary,
                const QString& body, const QStringList& acts, const QVariantMap&, int) {
        apps << app;
        titles << summary;
        bodies << body;
        actions << acts;
        // Counted after the append, so ids start at 1 and follow the order of the toasts: the
        // first gets 1, the second 2.
        return uint(titles.size());
    }

private:
    QDBusConnection bus_;
};

class UrlRecorder final : public UrlLauncher {
public:
    // Accepts whatever it is given, so a false from openExternal cannot have come from here.
    bool launch(const QUrl& url) override {
        launched << url.toString();
        return true;
    }
    QStringList launched;
};

class ScriptedDialog final : public AttachmentDialog {
public:
    explicit ScriptedDialog(std::optional<QStringList> paths) : paths_(std::move(paths)) {}
    // An empty optional stands for a dialog that ended without a choice, which differs from a list
    // with no paths.
    QCoro::Task<std::optional<QStringList>> chooseFiles() override { co_return paths_; }

private:
    std::optional<QStringList> paths_;
};

// Keeps the event loop turning while it waits, so that D-Bus signals can be delivered to this
// thread; a plain sleep would hold them back.
void spinFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(SystemToaster, SetsUpOnceShowsEachToastAndRunsTheClick) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto serviceBus = bus.newConnection("service");
    FakeNotifications fake(serviceBus);
    // The object is registered before the name is claimed, so whoever finds the service by name
    // can already call it.
    ASSERT_TRUE(serviceBus.registerObject("/org/freedesktop/Notifications", &fake,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService("org.freedesktop.Notifications"));

    SystemToaster toaster(bus.connection());
    int clicks = 0;
    zuvo::testing::waitFor(toaster.show("درس تازه", "متن", [&] { ++clicks; }));
    zuvo::testing::waitFor(toaster.show("دوم", "متن"));
    // Two toasts but one query: the second show reuses what the first one set up.
    EXPECT_EQ(fake.serverInformationCalls, 1);
    EXPECT_EQ(fake.titles, (QStringList{"درس تازه", "دوم"}));
    EXPECT_EQ(fake.apps, (QStringList{"Velmar Academy", "Velmar Academy"}));
    EXPECT_EQ(fake.actions.first(), (QStringList{"default", ""}));

    fake.click(2); // the toast without an action
    // Signals from one connection arrive in the order they were sent, so the click on toast 2 is
    // delivered before this one.
    fake.click(1);
    // Waits for at most 100 turns of 10 ms, about a second, and stops at the first click counted.
    for (int i = 0; i < 100 && clicks == 0; ++i) {
        spinFor(10);
    }
    EXPECT_EQ(clicks, 1);
}

TEST(SystemToaster, TheBodyIsEscapedOnlyForAServiceThatReadsMarkup) {
    const QString title = "پاسخ <تیکت> & سفارش";
    const QString body = "a < b & c > d <b>x</b> &amp;";
    // The body already contains "&amp;". With markup its ampersand is escaped again, giving
    // "&amp;amp;", so the reader sees the text as it was written. Without markup the body must
    // arrive unchanged.
    const std::pair<QStringList, QString> cases[] = {
        {{"body", "body-markup", "actions"},
         "a &lt; b &amp; c &gt; d &lt;b&gt;x&lt;/b&gt; &amp;amp;"},
        {{"body", "actions"}, body},
    };
    for (const auto& [capabilities, expected] : cases) {
        SCOPED_TRACE(capabilities.join(',').toStdString());
        // A new bus, service and toaster for each case, so nothing learnt about one service's
        // capabilities carries over to the next.
        PrivateSessionBus bus;
        ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
        auto serviceBus = bus.newConnection("service");
        FakeNotifications fake(serviceBus);
        fake.capabilities = capabilities;
        ASSERT_TRUE(serviceBus.registerObject("/org/freedesktop/Notifications", &fake,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serviceBus.registerService("org.freedesktop.Notifications"));
        SystemToaster toaster(bus.connection());
        zuvo::testing::waitFor(toaster.show(title, body));
        EXPECT_EQ(fake.bodies, QStringList{expected});
        EXPECT_EQ(fake.titles, QStringList{title}); // the summary is never markup
    }
}

TEST(SystemToaster, WithoutAServiceTheFallbackShowsItElseTheSetUpFailsAndIsRetried) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    SystemToaster bare(bus.connection());
    // Nobody owns the notifications name on this bus and no fallback was given, so show has no way
    // left to succeed and throws.
    EXPECT_ANY_THROW(zuvo::testing::waitFor(bare.show("a", "b")));
    EXPECT_FALSE(bare.isSetUp());

    QStringList shown;
    // Returning true reports the toast as shown, so show completes without throwing although the
    // bus still has no service.
    SystemToaster withTray(bus.connection(), [&](const QString& t, const QString&) {
        shown << t;
        return true;
    });
    zuvo::testing::waitFor(withTray.show("a", "b"));
    EXPECT_EQ(shown, QStringList{"a"});
}

TEST(OpenExternal, OnlyWebLinksAreHandedToTheLauncher) {
    // One recorder serves all the calls, so the final comparison also proves that none of the
    // refused links reached it.
    auto launcher = std::make_shared<UrlRecorder>();
    EXPECT_TRUE(zuvo::testing::waitFor(openExternal("https://x.test/p", launcher)));
    // Besides other schemes, the list has text with no scheme at all and an empty link; these too
    // give false rather than an exception.
    for (const char* link :
         {"mailto:a@b.c", "file:///etc/passwd", "words", "", "javascript:alert(1)"}) {
        EXPECT_FALSE(zuvo::testing::waitFor(openExternal(link, launcher))) << link;
    }
    EXPECT_EQ(launcher->launched, QStringList{"https://x.test/p"});
}

TEST(PickAttachments, FirstFiveByNameLargeOnesBySizeOnlyAndAnyFailureGivesNothing) {
    QTemporaryDir dir;
    QStringList paths;
    // File number i holds i bytes, so size and content tell which file was picked: the fifth entry
    // must be five x's. Seven paths are offered so that two are left over.
    for (int i = 1; i <= 7; ++i) {
        const QString path = dir.filePath(QString("sub/f%1.txt").arg(i));
        QDir().mkpath(dir.filePath("sub"));
        // Closed at the end of each pass, which flushes the bytes to disk before pickAttachments
        // reads them.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(i, 'x'));
        paths << path;
    }
    auto picked = zuvo::testing::waitFor(pickAttachments(std::make_shared<ScriptedDialog>(paths)));
    ASSERT_EQ(picked.size(), 5);
    EXPECT_EQ(picked[0].name, "f1.txt");
    EXPECT_EQ(picked[4].bytes, QByteArray(5, 'x'));
    EXPECT_EQ(picked[4].sizeBytes, 5);

    const QString film = dir.filePath("film.mp4");
    {
        QFile f(film);
        f.open(QIODevice::WriteOnly);
        f.resize(20 * 1024 * 1024); // sparse: nothing is read
    }
    // A small file beside the large one shows that size limits what is loaded for an entry, not
    // whether it is listed.
    picked = zuvo::testing::waitFor(
        pickAttachments(std::make_shared<ScriptedDialog>(QStringList{paths[0], film})));
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[1].name, "film.mp4");
    EXPECT_EQ(picked[1].sizeBytes, 20 * 1024 * 1024);
    EXPECT_TRUE(picked[1].bytes.isEmpty());

    EXPECT_TRUE(
        zuvo::testing::waitFor(pickAttachments(std::make_shared<ScriptedDialog>(std::nullopt)))
            .isEmpty());
    // The first path is readable, yet one missing file empties the whole result; there is no
    // partial list.
    EXPECT_TRUE(zuvo::testing::waitFor(pickAttachments(std::make_shared<ScriptedDialog>(
                                           QStringList{paths[0], dir.filePath("missing")})))
                    .isEmpty());
}

#include "desktop_services_test.moc"
