#include "zuvo_desktop/src/platform/secure_store_keys.h"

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

namespace {

unsigned modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return unsigned(st.st_mode) & 0777u;
}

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
