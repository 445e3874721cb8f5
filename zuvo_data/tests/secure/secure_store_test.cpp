/*
 * Exercises the encrypted store file and the two things kept in it: the token pair and the device
 * identifier. Values pass from the token store or identity object through one shared store to the
 * file, and a reopen stands in for a restart. The tests separate two kinds of trouble: a file that
 * does not open with a usable key is set aside and the user reads as signed out, whereas an
 * unusable key is an error that leaves the file alone. The rest pins how the identifier is made,
 * formatted and kept.
 */
#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_data/src/secure/secure_token_store.h"

#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace zuvo::data;

namespace {

// The length follows the key source's own constant, so the key is of a usable size. Another fill
// gives a key that is equally usable but different, which is what the wrong-key case needs.
QByteArray testKey(char fill = 'k') {
    return QByteArray(SecureStoreKeySource::keySize, fill);
}

class SecureStoreTest : public ::testing::Test {
protected:
    // The fixture does not create the app directory, so the store has to make it on its first
    // write.
    QString path() const {
        return QDir(home.path()).filePath(QStringLiteral("app/secure-store.bin"));
    }

    // Each call gives a new store object over the same path, with nothing carried over in memory.
    // What a second one reads must come from the file.
    std::shared_ptr<SecureStore> open(QByteArray key = testKey()) {
        return std::make_shared<SecureStore>(path(), std::make_shared<FixedKeySource>(key));
    }

    QByteArray fileBytes() const {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void overwrite(const QByteArray& bytes) const {
        // Truncating matters when the damaged bytes are shorter than the store, as otherwise the
        // old tail would remain.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // A new directory for each test, removed with the fixture, so no store leaks from one test to
    // the next.
    QTemporaryDir home;
};

// A random source that counts its calls and gives the bytes it is told to.
struct CountingRandom {
    // The counter is shared, not a plain int, because source() hands out a callable that copies
    // its captures. Through the pointer the test still sees calls made on that copy.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    QByteArray bytes = QByteArray::fromHex("00112233445566778899aabbccddeeff");

    DeviceIdentity::RandomSource source() const {
        return [calls = calls, bytes = bytes](int count) {
            ++*calls;
            // Returns at most the 16 bytes held, and the same ones each time, so the resulting
            // identifier is predictable.
            return bytes.left(count);
        };
    }
};

// The file's mode bits: 0600 is readable and writable by the user alone.
unsigned modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return unsigned(st.st_mode) & 0777u;
}

// Version 4 shape: the third group starts with 4, and the fourth with 8, 9, a or b, which are the
// hex digits whose top two bits are 10.
const QRegularExpression uuidShape(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

} // namespace

TEST_F(SecureStoreTest, TokensAndIdentifierSurviveAReopenAndAreNotInTheClear) {
    {
        // The inner block ends the first store's life before the file is opened again, so the
        // second part cannot be served from the first object's memory.
        auto store = open();
        SecureTokenStore tokens(store);
        DeviceIdentity identity(store);
        EXPECT_EQ(zuvo::testing::waitFor(tokens.readAccessToken()), std::nullopt);
        EXPECT_EQ(zuvo::testing::waitFor(tokens.readRefreshToken()), std::nullopt);
        zuvo::testing::waitFor(tokens.write(QStringLiteral("access-token-AAAA"),
                                            QStringLiteral("refresh-token-RRRR")));
        const QString uid = zuvo::testing::waitFor(identity.ensure());
        EXPECT_TRUE(uuidShape.match(uid).hasMatch()) << uid.toStdString();
        // The identifier goes into the store under a second key because the local variable is gone
        // after this block. The later comparison then also proves that an arbitrary entry
        // survives.
        zuvo::testing::waitFor(
            store->write(QStringLiteral("probe"), QStringLiteral("the-saved-uid:") + uid));
    }

    // A fresh object over the same file, as after a restart.
    auto store = open();
    SecureTokenStore tokens(store);
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readAccessToken()),
              QStringLiteral("access-token-AAAA"));
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readRefreshToken()),
              QStringLiteral("refresh-token-RRRR"));
    CountingRandom random;
    DeviceIdentity identity(store, random.source());
    const QString uid = zuvo::testing::waitFor(identity.ensure());
    EXPECT_EQ(zuvo::testing::waitFor(store->read(QStringLiteral("probe"))),
              QStringLiteral("the-saved-uid:") + uid);
    // No random bytes were drawn, so the identifier was read from the file and not made afresh.
    EXPECT_EQ(*random.calls, 0);

    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("access-token-AAAA"));
    EXPECT_FALSE(bytes.contains("refresh-token-RRRR"));
    EXPECT_FALSE(bytes.contains(uid.toLatin1()));
    // Entry names are hidden as well as values, so the file does not even tell which things are
    // stored.
    EXPECT_FALSE(bytes.contains("zuvo.access_token"));
    EXPECT_EQ(modeOf(path()), 0600u);
}

TEST_F(SecureStoreTest, ClearRemovesBothTokensAndKeepsTheIdentifier) {
    auto store = open();
    SecureTokenStore tokens(store);
    DeviceIdentity identity(store);
    zuvo::testing::waitFor(tokens.clear()); // nothing stored yet: still fine
    const QString uid = zuvo::testing::waitFor(identity.ensure());
    zuvo::testing::waitFor(tokens.write(QStringLiteral("A"), QStringLiteral("R")));
    // A second write replaces both halves. An old refresh token left beside a new access token
    // would be a mismatched pair.
    zuvo::testing::waitFor(tokens.write(QStringLiteral("A2"), QStringLiteral("R2")));
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readAccessToken()), QStringLiteral("A2"));
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readRefreshToken()), QStringLiteral("R2"));
    zuvo::testing::waitFor(tokens.clear());
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readAccessToken()), std::nullopt);
    EXPECT_EQ(zuvo::testing::waitFor(tokens.readRefreshToken()), std::nullopt);
    EXPECT_EQ(zuvo::testing::waitFor(identity.ensure()), uid);
}

// Collects what telemetry records while it lives.
struct RecordedEvents : zuvo::core::TelemetrySink {
    QList<zuvo::core::TelemetryEvent> events;
    void record(zuvo::core::TelemetryEvent event) override { events.append(std::move(event)); }
};

// Adds a recording telemetry sink to the store fixture, so that tests can check when a reset is
// reported and when it is not.
class StoreThatDoesNotOpen : public SecureStoreTest {
protected:
    void SetUp() override {
        // The sink is attached before the hub is installed, so an event sent from the first moment
        // on is recorded.
        hub->setSink(recorded);
        zuvo::core::Telemetry::install(hub);
    }
    // Telemetry is process-wide, so the hub is taken out again to keep later tests from reporting
    // into this one.
    void TearDown() override { zuvo::core::Telemetry::install(nullptr); }

    std::shared_ptr<RecordedEvents> recorded = std::make_shared<RecordedEvents>();
    std::shared_ptr<zuvo::core::TelemetryHub> hub = std::make_shared<zuvo::core::TelemetryHub>();
};

TEST_F(StoreThatDoesNotOpen, ReadsAsSignedOutIsSetAsideOnceAndSignInThenWorks) {
    // One way to spoil a store: the key it is written with, a function from the good bytes to the
    // bad ones, and the reason expected in telemetry. The reopening key is always the default one.
    struct Case {
        const char* name;
        QByteArray sealWith;
        std::function<QByteArray(QByteArray)> damage;
        const char* reason;
    };
    // The two reasons differ by how far reading gets. Foreign bytes, or only the first 20, are
    // "not_ours"; a file cut in half, changed or sealed with another key is still recognised but
    // "does_not_decrypt".
    const Case cases[] = {
        {"garbage", testKey(), [](QByteArray) { return QByteArray(200, 'z'); }, "not_ours"},
        {"half a store", testKey(), [](QByteArray b) { return b.left(b.size() / 2); },
         "does_not_decrypt"},
        {"a cut-off header", testKey(), [](QByteArray b) { return b.left(20); }, "not_ours"},
        {"one bit flipped", testKey(),
         [](QByteArray b) {
             // Flips the lowest bit of the third byte from the end: in a file of 100 bytes that is
             // index 97. So small a change must be detected, not returned as a slightly wrong
             // token.
             b[b.size() - 3] = char(b[b.size() - 3] ^ 0x01);
             return b;
         },
         "does_not_decrypt"},
        {"sealed with another key", testKey('x'), [](QByteArray b) { return b; },
         "does_not_decrypt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files may be left from the previous case. An old aside file could make this case
        // pass without anything being set aside.
        QFile::remove(path());
        QFile::remove(SecureStore::asidePath(path()));
        recorded->events.clear();
        {
            SecureTokenStore tokens(open(c.sealWith));
            zuvo::testing::waitFor(tokens.write(QStringLiteral("A"), QStringLiteral("R")));
        }
        const QByteArray damaged = c.damage(fileBytes());
        overwrite(damaged);

        auto store = open();
        SecureTokenStore tokens(store);
        // The first read meets the bad file and moves it away. The second finds no file, so it
        // neither fails nor reports again, and one event is expected.
        EXPECT_EQ(zuvo::testing::waitFor(tokens.readAccessToken()), std::nullopt);
        EXPECT_EQ(zuvo::testing::waitFor(tokens.readRefreshToken()), std::nullopt);
        EXPECT_FALSE(QFile::exists(path()));
        QFile aside(SecureStore::asidePath(path()));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The aside copy is byte for byte the damaged file, so nothing is lost by the reset.
        EXPECT_EQ(aside.readAll(), damaged);
        ASSERT_EQ(recorded->events.size(), 1);
        EXPECT_EQ(recorded->events[0].name, QStringLiteral("secure_store.reset"));
        EXPECT_EQ(recorded->events[0].category, zuvo::core::TelemetryCategory::operational);
        // The whole props object is compared, so the event carries the reason and nothing else,
        // such as a path or stored value.
        EXPECT_EQ(recorded->events[0].props, nlohmann::ordered_json({{"reason", c.reason}}));

        // Signing in makes a fresh store that survives a restart.
        DeviceIdentity identity(store);
        const QString uid = zuvo::testing::waitFor(identity.ensure());
        zuvo::testing::waitFor(tokens.write(QStringLiteral("A2"), QStringLiteral("R2")));
        SecureTokenStore restarted(open());
        EXPECT_EQ(zuvo::testing::waitFor(restarted.readAccessToken()), QStringLiteral("A2"));
        EXPECT_EQ(zuvo::testing::waitFor(restarted.readRefreshToken()), QStringLiteral("R2"));
        EXPECT_EQ(zuvo::testing::waitFor(DeviceIdentity(open()).ensure()), uid);
        // Still one event after signing in and reopening several times, so the fresh store was not
        // itself reset.
        EXPECT_EQ(recorded->events.size(), 1);
        EXPECT_EQ(modeOf(path()), 0600u);
    }
}

TEST_F(StoreThatDoesNotOpen, AKeyThatCannotBeHadIsStillAFailureAndTheStoreIsKept) {
    {
        SecureTokenStore tokens(open());
        zuvo::testing::waitFor(tokens.write(QStringLiteral("A"), QStringLiteral("R")));
    }
    const QByteArray bytes = fileBytes();
    // A key of the wrong size is no key.
    SecureTokenStore tokens(open(QByteArray(16, 'k')));
    // A key of the wrong size throws, where a full-length but wrong key read as signed out.
    // Treating this as signed out would put away a store that the right key could still open.
    EXPECT_THROW(zuvo::testing::waitFor(tokens.readAccessToken()), SecureStoreError);
    // Writing must fail too, since a write without a usable key would otherwise replace the stored
    // tokens.
    EXPECT_THROW(zuvo::testing::waitFor(tokens.write(QStringLiteral("B"), QStringLiteral("R"))),
                 SecureStoreError);
    EXPECT_EQ(fileBytes(), bytes);
    EXPECT_FALSE(QFile::exists(SecureStore::asidePath(path())));
    EXPECT_TRUE(recorded->events.isEmpty());
    // Once the right key is back, the old token is readable, which is the point of leaving the
    // file in place.
    EXPECT_EQ(zuvo::testing::waitFor(SecureTokenStore(open()).readAccessToken()),
              QStringLiteral("A"));
}

TEST_F(SecureStoreTest, EnsureMakesOneVersion4IdentifierAndKeepsIt) {
    auto store = open();
    CountingRandom random;
    DeviceIdentity identity(store, random.source());
    const QString uid = zuvo::testing::waitFor(identity.ensure());
    // Two bytes differ from the random input. Byte 6, 0x66, keeps its low half and takes version
    // 4, giving 0x46. Byte 8, 0x88, already begins with bits 10 and stays as it is.
    EXPECT_EQ(uid, QStringLiteral("00112233-4455-4677-8899-aabbccddeeff"));
    EXPECT_EQ(zuvo::testing::waitFor(identity.ensure()), uid);
    EXPECT_EQ(*random.calls, 1);
    EXPECT_EQ(zuvo::testing::waitFor(store->read(QString::fromLatin1(DeviceIdentity::key))), uid);
}

TEST_F(SecureStoreTest, AnEmptyStoredIdentifierIsReplaced) {
    auto store = open();
    // The entry exists but holds no text. It must count as no identifier, or an empty one would be
    // used for good.
    zuvo::testing::waitFor(store->write(QString::fromLatin1(DeviceIdentity::key), QString()));
    CountingRandom random;
    DeviceIdentity identity(store, random.source());
    const QString uid = zuvo::testing::waitFor(identity.ensure());
    // 32 hex digits and 4 dashes make 36 characters.
    EXPECT_EQ(uid.size(), 36);
    EXPECT_EQ(*random.calls, 1);
    EXPECT_EQ(zuvo::testing::waitFor(store->read(QString::fromLatin1(DeviceIdentity::key))), uid);
}

TEST_F(SecureStoreTest, OverlappingFirstEnsuresMakeOneIdentifier) {
    auto store = open();
    CountingRandom random;
    DeviceIdentity identity(store, random.source());
    // The lambda is a coroutine, so its captures live in the lambda object and not in the
    // coroutine's frame. Keeping it in a named variable holds them alive until waitFor returns.
    auto both = [&]() -> QCoro::Task<std::pair<QString, QString>> {
        // Both calls are made before either is awaited, and QCoro tasks start at once, so the
        // second begins without waiting for the first to be awaited.
        auto first = identity.ensure();
        auto second = identity.ensure();
        QString a = co_await std::move(first);
        QString b = co_await std::move(second);
        co_return std::pair{a, b};
    };
    const auto [a, b] = zuvo::testing::waitFor(both());
    EXPECT_EQ(a, b);
    // One draw for two callers: a second would mean two identifiers were made and one caller might
    // hold the one that was not kept.
    EXPECT_EQ(*random.calls, 1);
}

TEST(DeviceIdentityFormat, EveryByteKeepsTwoDigitsAndTheVersionBitsAreSet) {
    struct Case {
        QByteArray bytes;
        const char* uid;
    };
    // All zeros and all ones show which bits are forced: 0x00 becomes 0x40 and 0x80, and 0xff
    // becomes 0x4f and 0xbf. In the last row 0x0f becomes 0x4f and 0xc9 becomes 0x89, while small
    // bytes such as 0x01 keep their leading zero.
    const Case cases[] = {
        {QByteArray(16, '\0'), "00000000-0000-4000-8000-000000000000"},
        {QByteArray(16, '\xff'), "ffffffff-ffff-4fff-bfff-ffffffffffff"},
        {QByteArray::fromHex("0102030405060f08c9"
                             "0a0b0c0d0e0f10"),
         "01020304-0506-4f08-890a-0b0c0d0e0f10"},
    };
    for (const auto& c : cases) {
        const QString uid = DeviceIdentity::formatUuid(c.bytes);
        EXPECT_EQ(uid, QString::fromLatin1(c.uid));
        EXPECT_TRUE(uuidShape.match(uid).hasMatch());
    }
    // The system source draws fresh bytes each time.
    const auto random = DeviceIdentity::systemRandom();
    // With 122 bits left to chance in each identifier, two equal ones are not a practical concern
    // for this check.
    EXPECT_NE(DeviceIdentity::formatUuid(random(16)), DeviceIdentity::formatUuid(random(16)));
}
