/*
 * Runs the encrypted token store and the JSON preferences on a small real disk that is filled on
 * purpose, to show what survives when space runs out. Each test saves while there is room, fills
 * the disk, tries the operation, then frees the space and compares. Most of the proof comes from
 * reading back through a newly opened store, so it rests on the file and not on memory. Where the
 * disk cannot be mounted, the tests are skipped and not failed.
 */
#include "zuvo_core/src/checked_file.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/prefs/key_value_store.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_data/src/secure/secure_token_store.h"
#include "zuvo_testing/support/small_disk.h"
#include "zuvo_testing/support/wait_for.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zuvo::data;
using zuvo::core::StorageError;
using zuvo::core::WriteError;

namespace {

// Returns the permission bits, or -1 when the path cannot be examined, so a missing file fails a
// comparison with 0600.
int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// A file that cannot be opened reads as empty, so a lost file differs from the content saved
// before.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// On a full disk (a real small tmpfs) a sign-in's token write fails as a full disk, and the
// store still holds the tokens it held before.
TEST(FullDisk, TheSecureStoreFailsTheWriteAndKeepsItsValues) {
    zuvo::testing::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    // The key is fixed, so a store opened later with the same 32 bytes can decrypt what this one
    // wrote.
    auto store = std::make_shared<SecureStore>(
        disk.path("secure-store.bin"), std::make_shared<FixedKeySource>(QByteArray(32, 'k')));
    SecureTokenStore tokens(store);
    zuvo::testing::waitFor(tokens.write("A1", "R1"));
    EXPECT_EQ(modeOf(disk.path("secure-store.bin")), 0600);

    // The disk is filled only after the first pair is saved, since that pair is what must survive.
    disk.fill();
    try {
        zuvo::testing::waitFor(tokens.write("A2", "R2"));
        FAIL() << "the write succeeded on a full disk";
    } catch (const StorageError& e) {
        EXPECT_EQ(e.error(), WriteError::diskFull);
    }
    disk.release();
    // This reads through the same object that failed to write, so the rejected A2 and R2 must not
    // linger in its memory either.
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readAccessToken()), QString("A1"));
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readRefreshToken()), QString("R1"));
}

// Signing out needs no free space: clearing the tokens rewrites the store where it lies, the
// device identifier stays, and a clear with nothing left to remove writes nothing.
TEST(FullDisk, ClearingTheTokensNeedsNoFreeSpace) {
    zuvo::testing::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    const auto open = [&] {
        return std::make_shared<SecureStore>(disk.path("secure-store.bin"),
                                             std::make_shared<FixedKeySource>(QByteArray(32, 'k')));
    };
    auto store = open();
    SecureTokenStore tokens(store);
    // Long tokens make the store much larger than what is left after the clear, so the later
    // rewrite has to fit within space the file already holds.
    zuvo::testing::waitFor(tokens.write(QString(2000, 'A'), QString(2000, 'R')));
    const QString uid = zuvo::testing::waitFor(DeviceIdentity(store).ensure());

    disk.fill();
    zuvo::testing::waitFor(tokens.clear());
    zuvo::testing::waitFor(tokens.clear());
    EXPECT_EQ(modeOf(disk.path("secure-store.bin")), 0600);
    disk.release();
    SecureTokenStore reopened(open());
    EXPECT_EQ(zuvo::testing::waitFor(reopened.readAccessToken()), std::nullopt);
    EXPECT_EQ(zuvo::testing::waitFor(reopened.readRefreshToken()), std::nullopt);
    // The same identifier from a fresh store shows that the rewrite kept the other entry, as
    // ensure would otherwise have made a new one.
    EXPECT_EQ(zuvo::testing::waitFor(DeviceIdentity(open()).ensure()), uid);
    // No aside file means the rewritten store still decrypted, and was not put away as unreadable.
    EXPECT_FALSE(QFile::exists(SecureStore::asidePath(disk.path("secure-store.bin"))));
}

TEST(FullDisk, PreferencesKeepTheirFileAndBackupAndAreOnlyTheUsers) {
    zuvo::testing::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    const QString path = disk.path("preferences.json");
    auto prefs = zuvo::testing::waitFor(JsonPreferencesStore::load(path));
    zuvo::testing::waitFor(prefs->setStringList("zuvo.search.recent", {"آردوینو"}));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(path + ".bak"), 0600);
    // After a single write the file and its .bak hold the same bytes, so one snapshot serves for
    // both comparisons below.
    const QByteArray before = read(path);

    disk.fill();
    // The 20000 characters cannot be saved, but the value stays in the loaded preferences even
    // though the call throws. That is why the final write can carry it to disk.
    EXPECT_THROW(
        zuvo::testing::waitFor(prefs->setString("zuvo.account.owner", QString(20000, 'x'))),
        StorageError);
    disk.release();
    EXPECT_EQ(read(path), before);
    EXPECT_EQ(read(path + ".bak"), before);
    auto again = zuvo::testing::waitFor(JsonPreferencesStore::load(path));
    EXPECT_EQ(again->getStringList("zuvo.search.recent"), QStringList{"آردوینو"});

    // The next write, with room again, takes the failed one to the disk too.
    zuvo::testing::waitFor(prefs->setBool("zuvo.analytics_opted_out", true));
    auto after = zuvo::testing::waitFor(JsonPreferencesStore::load(path));
    EXPECT_EQ(after->getString("zuvo.account.owner"), QString(20000, 'x'));
    EXPECT_EQ(after->getBool("zuvo.analytics_opted_out"), true);
}
