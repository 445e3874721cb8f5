// GLib first: its headers name struct members after Qt's keyword macros.
#include <gio/gio.h>

#include "zuvo_desktop/src/platform/secure_store_keys.h"

#include "zuvo_testing/support/fake_secret_service.h"
#include "zuvo_testing/support/private_session_bus.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zuvo::desktop;
using zuvo::data::SecureStore;
using zuvo::data::SecureStoreError;
using zuvo::data::SecureStoreKeySource;
using zuvo::data::SecureStoreKeyUnavailable;

namespace {

unsigned modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return unsigned(st.st_mode) & 0777u;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A private session bus as this process's session bus, for libsecret too. GLib's session
// connection would end the process when the bus goes at the end of the test; it is told not
// to.
class SessionBusForLibsecret {
public:
    SessionBusForLibsecret() {
        hadAddress_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        address_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!bus.isRunning()) {
            return;
        }
        bus.exportAsSessionBus();
        glib_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (glib_) {
            g_dbus_connection_set_exit_on_close(glib_, FALSE);
        }
    }
    ~SessionBusForLibsecret() {
        if (glib_) {
            g_object_unref(glib_);
        }
        if (hadAddress_) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", address_);
        } else {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }
    bool ready() const { return bus.isRunning() && glib_; }
    // Out of the environment, as in a session without a bus, and back.
    void hide() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    void show() { qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8()); }

    PrivateSessionBus bus;

private:
    GDBusConnection* glib_ = nullptr;
    bool hadAddress_ = false;
    QByteArray address_;
};

struct StorePaths {
    QTemporaryDir home;
    QString key = QDir(home.path()).filePath(QStringLiteral("config/secure-store.key"));
    QString store = QDir(home.path()).filePath(QStringLiteral("data/secure-store.bin"));
    std::shared_ptr<SecureStore> open() const {
        return std::make_shared<SecureStore>(store,
                                             std::make_shared<PlatformKeySource>(key, store));
    }
    QString aside() const { return SecureStore::asidePath(store); }
};

} // namespace

TEST(KeyFileSourceTest, MakesAPrivateKeyFileOnceAndRefusesABrokenOne) {
    QTemporaryDir home;
    const QString path = QDir(home.path()).filePath(QStringLiteral("config/secure-store.key"));
    const QByteArray key = KeyFileSource(path).key();
    EXPECT_EQ(key.size(), SecureStoreKeySource::keySize);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(KeyFileSource(path).key(), key);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("short");
    f.close();
    EXPECT_THROW(KeyFileSource(path).key(), SecureStoreError);
}

TEST(PlatformKeySourceTest, WithoutASessionBusTheKeyFileServesAndALostKeyIsAResetStore) {
    QTemporaryDir home;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString keyPath = QDir(home.path()).filePath(QStringLiteral("config/secure-store.key"));
    const QString storePath = QDir(home.path()).filePath(QStringLiteral("data/secure-store.bin"));
    {
        SecureStore store(storePath, std::make_shared<PlatformKeySource>(keyPath, storePath));
        zuvo::testing::waitFor(store.write(QStringLiteral("k"), QStringLiteral("v")));
    }
    EXPECT_TRUE(QFile::exists(keyPath));
    SecureStore again(storePath, std::make_shared<PlatformKeySource>(keyPath, storePath));
    EXPECT_EQ(zuvo::testing::waitFor(again.read(QStringLiteral("k"))), QStringLiteral("v"));

    // The key file is gone (or cut to nothing) but the store is there: nothing can ever read
    // it again, so it is set aside like a damaged one (signed out) and the next write starts
    // a fresh store under a new key.
    for (const bool cut : {false, true}) {
        if (cut) {
            QFile keyFile(keyPath);
            ASSERT_TRUE(keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else {
            ASSERT_TRUE(QFile::remove(keyPath));
        }
        SecureStore lost(storePath, std::make_shared<PlatformKeySource>(keyPath, storePath));
        EXPECT_EQ(zuvo::testing::waitFor(lost.read(QStringLiteral("k"))), std::nullopt) << cut;
        EXPECT_TRUE(QFile::exists(SecureStore::asidePath(storePath))) << cut;
        EXPECT_FALSE(QFile::exists(storePath)) << cut;
        zuvo::testing::waitFor(lost.write(QStringLiteral("k"), QStringLiteral("w")));
        EXPECT_EQ(zuvo::testing::waitFor(lost.read(QStringLiteral("k"))), QStringLiteral("w"));
        EXPECT_EQ(modeOf(keyPath), 0600u);
    }
    if (!bus.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }
}

TEST(PlatformKeySourceTest, AStoreWhoseKeyFileWasReplacedReadsAsSignedOutAndIsRemade) {
    QTemporaryDir home;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString keyPath = QDir(home.path()).filePath(QStringLiteral("config/secure-store.key"));
    const QString storePath = QDir(home.path()).filePath(QStringLiteral("data/secure-store.bin"));
    const auto openStore = [&]() {
        return std::make_shared<SecureStore>(
            storePath, std::make_shared<PlatformKeySource>(keyPath, storePath));
    };
    zuvo::testing::waitFor(
        openStore()->write(QStringLiteral("zuvo.access_token"), QStringLiteral("A")));

    // Another key in its place, as after restoring a backup of one folder but not the other.
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(QByteArray(SecureStoreKeySource::keySize, 'n'));
    key.close();

    auto store = openStore();
    EXPECT_EQ(zuvo::testing::waitFor(store->read(QStringLiteral("zuvo.access_token"))),
              std::nullopt);
    EXPECT_TRUE(QFile::exists(SecureStore::asidePath(storePath)));
    zuvo::testing::waitFor(store->write(QStringLiteral("zuvo.access_token"), QStringLiteral("B")));
    EXPECT_EQ(zuvo::testing::waitFor(openStore()->read(QStringLiteral("zuvo.access_token"))),
              QStringLiteral("B"));
    if (!bus.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }
}

// A store whose key the Secret Service keeps (a small one on a private bus): a start without a
// bus, or with a bus but no service, leaves it as it is and says why; only the service's answer
// that it holds no key makes it a lost store.
TEST(PlatformKeySourceTest, AnUnreachableSecretServiceKeepsTheStoreAndOnlyNoSuchKeyLosesIt) {
    SessionBusForLibsecret session;
    ASSERT_TRUE(session.ready()) << session.bus.error().toStdString();
    FakeSecretService secrets(session.bus.newConnection(QStringLiteral("secrets")));
    ASSERT_TRUE(secrets.start());
    const StorePaths paths;
    zuvo::testing::waitFor(
        paths.open()->write(QStringLiteral("zuvo.access_token"), QStringLiteral("A")));
    EXPECT_FALSE(QFile::exists(paths.key)); // the service keeps the key
    EXPECT_EQ(secrets.itemCount(), 1);
    const QByteArray sealed = bytesOf(paths.store);

    for (const bool withBus : {false, true}) {
        SCOPED_TRACE(withBus ? "a bus without the service" : "no bus");
        if (withBus) {
            session.show();
            secrets.stop();
        } else {
            session.hide();
        }
        auto store = paths.open();
        try {
            zuvo::testing::waitFor(store->read(QStringLiteral("zuvo.access_token")));
            ADD_FAILURE() << "the store was read without its key";
        } catch (const SecureStoreKeyUnavailable& e) {
            EXPECT_EQ(e.message(), SecureStoreKeyUnavailable::secretServiceText());
        }
        EXPECT_THROW(zuvo::testing::waitFor(
                         store->write(QStringLiteral("zuvo.access_token"), QStringLiteral("B"))),
                     SecureStoreKeyUnavailable);
        EXPECT_EQ(bytesOf(paths.store), sealed);
        EXPECT_FALSE(QFile::exists(paths.aside()));
        EXPECT_FALSE(QFile::exists(paths.key)); // no new key to hide the old one
    }

    ASSERT_TRUE(secrets.start());
    EXPECT_EQ(zuvo::testing::waitFor(paths.open()->read(QStringLiteral("zuvo.access_token"))),
              QStringLiteral("A"));

    // The service answers, and holds no key: nothing can read the store again.
    secrets.forget();
    auto lost = paths.open();
    EXPECT_EQ(zuvo::testing::waitFor(lost->read(QStringLiteral("zuvo.access_token"))),
              std::nullopt);
    EXPECT_EQ(bytesOf(paths.aside()), sealed);
    zuvo::testing::waitFor(lost->write(QStringLiteral("zuvo.access_token"), QStringLiteral("C")));
    EXPECT_EQ(zuvo::testing::waitFor(paths.open()->read(QStringLiteral("zuvo.access_token"))),
              QStringLiteral("C"));
}

// With a bus but no Secret Service, a store keyed by a key file that is then lost is a lost
// store (sign-in then works), not a store that locks the learner out on every start. A store
// that names no key source (made before they were noted) keeps the old inference: with no key
// file, its key may be the Secret Service's, which cannot be asked.
TEST(PlatformKeySourceTest, ALostKeyFileWithABusButNoSecretServiceIsALostStore) {
    SessionBusForLibsecret session;
    ASSERT_TRUE(session.ready()) << session.bus.error().toStdString();
    const StorePaths paths;
    zuvo::testing::waitFor(
        paths.open()->write(QStringLiteral("zuvo.access_token"), QStringLiteral("A")));
    ASSERT_TRUE(QFile::exists(paths.key));
    ASSERT_TRUE(QFile::remove(paths.key));

    auto lost = paths.open();
    EXPECT_EQ(zuvo::testing::waitFor(lost->read(QStringLiteral("zuvo.access_token"))),
              std::nullopt);
    EXPECT_TRUE(QFile::exists(paths.aside()));
    zuvo::testing::waitFor(lost->write(QStringLiteral("zuvo.access_token"), QStringLiteral("B")));
    EXPECT_EQ(zuvo::testing::waitFor(paths.open()->read(QStringLiteral("zuvo.access_token"))),
              QStringLiteral("B"));
    EXPECT_EQ(modeOf(paths.key), 0600u);

    ASSERT_TRUE(QFile::remove(PlatformKeySource::notePath(paths.store)));
    ASSERT_TRUE(QFile::remove(paths.key));
    const QByteArray sealed = bytesOf(paths.store);
    EXPECT_THROW(zuvo::testing::waitFor(paths.open()->read(QStringLiteral("zuvo.access_token"))),
                 SecureStoreKeyUnavailable);
    EXPECT_EQ(bytesOf(paths.store), sealed);
}
