/*
 * Tests the app's preferences and the JSON file store under them, mostly by writing through one
 * object and reading through another loaded afresh from the same file. A setter changes the value
 * in memory at once and returns a task that completes when the file is written, or throws if it
 * cannot be. A save also leaves a backup, which loading falls back on when the main file is
 * damaged. Later tests cover the size and depth limits and several writers on one file.
 */
#include "zuvo_core/src/checked_file.h"
#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zuvo::data::test {
namespace {

// Waits for a task and returns its result, or lets its exception through, which the tests of
// failing writes rely on. The task is moved in, so it can be waited for once.
template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::testing::waitFor(std::move(task));
}

class PreferencesTest : public ::testing::Test {
protected:
    QString file() const { return dir_.filePath("support/preferences.json"); }
    // Reads the file again into a new store, as a restart of the app would. It shares no memory
    // with prefs_, so what it shows really came from the disk.
    std::shared_ptr<AppPreferences> load() {
        return std::make_shared<AppPreferences>(sync(JsonPreferencesStore::load(file())));
    }
    // A missing file gives empty bytes rather than a failure.
    QByteArray onDisk() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the main file behind the store's back and leaves the backup alone. The return type
    // is void because ASSERT needs it, and the file is closed, and so flushed, on return.
    void writeFile(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    // The initializer calls load(), which uses dir_, so this member has to stay below dir_:
    // members are built in the order they are declared.
    std::shared_ptr<AppPreferences> prefs_ = load();
};

TEST_F(PreferencesTest, NothingStoredReadsAsDefaults) {
    EXPECT_FALSE(prefs_->analyticsOptedOut());
    EXPECT_EQ(prefs_->lastGateway(), std::nullopt);
    EXPECT_EQ(prefs_->paletteId(), std::nullopt);
    EXPECT_EQ(prefs_->appliedServerPaletteId(), std::nullopt);
    EXPECT_FALSE(prefs_->lastWatermark().has_value());
    EXPECT_TRUE(prefs_->recentSearches().isEmpty());
}

TEST_F(PreferencesTest, AWriteIsVisibleAtOnceAndOnDiskWhenItCompletes) {
    // The task is held without being waited for, so the next line sees the state between the
    // change in memory and the end of the write.
    auto writing = prefs_->setAnalyticsOptedOut(true);
    EXPECT_TRUE(prefs_->analyticsOptedOut());
    sync(std::move(writing));
    sync(prefs_->rememberGateway("narvan"));
    sync(prefs_->choosePalette("emerald"));
    sync(prefs_->rememberSearch("arduino"));

    auto again = load();
    EXPECT_TRUE(again->analyticsOptedOut());
    EXPECT_EQ(again->lastGateway(), std::optional<QString>("narvan"));
    EXPECT_EQ(again->paletteId(), std::optional<QString>("emerald"));
    EXPECT_EQ(again->recentSearches(), QStringList({"arduino"}));
    // Parsing the file directly shows the stored types: a real boolean and a real array, not texts
    // that merely read back correctly.
    const auto json = nlohmann::ordered_json::parse(onDisk().toStdString());
    EXPECT_EQ(json.at("zuvo.analytics_opted_out"), true);
    EXPECT_TRUE(json.at("zuvo.recent_searches").is_array());
}

// Terms are trimmed, compared without regard to case or outer spaces, and put at the front in
// their new spelling. So " Foo " over foo and bar gives Foo and bar. The list holds eight entries,
// and older ones are not rewritten.
TEST_F(PreferencesTest, RememberingSearches) {
    struct Case {
        const char* name;
        QStringList stored;
        QString term;
        QStringList expected;
    };
    // A full list: a new term pushes out t8, while T8 itself matches the last entry and moves to
    // the front without costing another.
    const QStringList eight = {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"};
    const QList<Case> cases = {
        {"replaces the older form", {"foo", "bar"}, " Foo ", {"Foo", "bar"}},
        {"a ninth term drops the oldest",
         eight,
         "t9",
         {"t9", "t1", "t2", "t3", "t4", "t5", "t6", "t7"}},
        {"the oldest moves to the front",
         eight,
         " T8 ",
         {"T8", "t1", "t2", "t3", "t4", "t5", "t6", "t7"}},
        {"older entries stay as stored", {" Bar ", "baz"}, "qux", {"qux", " Bar ", "baz"}},
        {"byte order mark and unicode spaces are trimmed",
         {},
         QString::fromUtf8("\uFEFF\u00A0ربات "),
         {QString::fromUtf8("ربات")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sync(prefs_->clearRecentSearches());
        auto store = sync(JsonPreferencesStore::load(file()));
        // Written through the store and not through rememberSearch, which would have trimmed " Bar
        // " and could not set up that case.
        sync(store->setStringList(AppPreferences::recentSearchesKey, c.stored));
        AppPreferences prefs(store);
        sync(prefs.rememberSearch(c.term));
        EXPECT_EQ(prefs.recentSearches(), c.expected);
    }
}

// Trimming leaves nothing to remember. The absent file also shows that loading alone does not
// create one.
TEST_F(PreferencesTest, ABlankTermWritesNothing) {
    sync(prefs_->rememberSearch("   \t "));
    EXPECT_TRUE(prefs_->recentSearches().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));
}

// Both writes are started before either is waited for. The second must build on the list that
// already holds the first, or "a" would be lost.
TEST_F(PreferencesTest, TwoRemembersInARowKeepBoth) {
    auto first = prefs_->rememberSearch("a");
    auto second = prefs_->rememberSearch("b");
    sync(std::move(first));
    sync(std::move(second));
    EXPECT_EQ(prefs_->recentSearches(), QStringList({"b", "a"}));
    EXPECT_EQ(load()->recentSearches(), QStringList({"b", "a"}));
}

TEST_F(PreferencesTest, ClearingSearchesAndTheServerPalette) {
    sync(prefs_->rememberSearch("a"));
    sync(prefs_->clearRecentSearches());
    EXPECT_TRUE(prefs_->recentSearches().isEmpty());

    // The user's palette and the one applied from the server are kept apart: setting and clearing
    // the second leaves crimson in place.
    sync(prefs_->choosePalette("crimson"));
    sync(prefs_->rememberServerPalette(QString("electric")));
    EXPECT_EQ(prefs_->appliedServerPaletteId(), std::optional<QString>("electric"));
    sync(prefs_->rememberServerPalette(std::nullopt));
    EXPECT_EQ(prefs_->appliedServerPaletteId(), std::nullopt);
    EXPECT_EQ(prefs_->paletteId(), std::optional<QString>("crimson"));
    // Clearing removes the key from the file instead of storing null or an empty text.
    EXPECT_FALSE(onDisk().contains("zuvo.palette_from_server"));
}

// The stored form is text, opacity and whole seconds, joined by bars. Opacity keeps a decimal
// part, so 1.0 is not shortened to 1. Negative seconds and an empty text are stored and read back
// unchanged.
TEST_F(PreferencesTest, WatermarkTextForm) {
    struct Case {
        domain::PlaybackWatermark mark;
        const char* stored;
    };
    const QList<Case> cases = {
        {{"abc", 0.25, std::chrono::seconds(90)}, "abc|0.25|90"},
        {{"abc", 1.0, std::chrono::seconds(90)}, "abc|1.0|90"},
        {{"09121234567", 0.1, std::chrono::seconds(-5)}, "09121234567|0.1|-5"},
        {{"", 0.0, std::chrono::seconds(0)}, "|0.0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        sync(prefs_->rememberWatermark(c.mark));
        // A new store shows the raw text on disk, while prefs_ below decodes it again, so both
        // directions are checked.
        auto store = sync(JsonPreferencesStore::load(file()));
        EXPECT_EQ(store->getString(AppPreferences::lastWatermarkKey),
                  std::optional<QString>(c.stored));
        const auto back = prefs_->lastWatermark();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->text, c.mark.text);
        EXPECT_EQ(back->opacity, c.mark.opacity);
        EXPECT_EQ(back->period, c.mark.period);
    }
    sync(prefs_->forgetWatermark());
    EXPECT_FALSE(prefs_->lastWatermark());
}

TEST_F(PreferencesTest, MalformedWatermarksReadAsNone) {
    // A bar inside the text is not escaped. It is written, but "a|b|0.5|3" has four parts where
    // decoding wants three, so it reads as no watermark.
    sync(prefs_->rememberWatermark({"a|b", 0.5, std::chrono::seconds(3)}));
    EXPECT_FALSE(prefs_->lastWatermark());
    auto store = sync(JsonPreferencesStore::load(file()));
    EXPECT_EQ(store->getString(AppPreferences::lastWatermarkKey),
              std::optional<QString>("a|b|0.5|3"));
    // In turn: too few parts, too many, an opacity that is no number, seconds with a fraction, no
    // seconds, and no opacity. A leading plus, tested after the loop, is accepted.
    for (const char* text : {"a|0.5", "a|0.5|3|4", "a|x|3", "a|0.5|1.5", "a|0.5|", "a||3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AppPreferences::decodeWatermark(text));
    }
    EXPECT_TRUE(AppPreferences::decodeWatermark("a|0.5|+3"));
}

// A wrong type costs one preference, not the file: each value falls back to its default. A list is
// taken whole or not at all, so the number 1 also discards "a".
TEST_F(PreferencesTest, AValueOfTheWrongTypeReadsAsDefault) {
    writeFile(R"({"zuvo.analytics_opted_out": "yes", "zuvo.recent_searches": ["a", 1],
                  "zuvo.last_gateway": 7})");
    auto prefs = load();
    EXPECT_FALSE(prefs->analyticsOptedOut());
    EXPECT_TRUE(prefs->recentSearches().isEmpty());
    EXPECT_EQ(prefs->lastGateway(), std::nullopt);
}

// The files set aside, sorted by name. Callers take the last as the newest, so the part after
// "corrupt-" has to sort by age.
QStringList damagedFiles(const QString& file) {
    return QFileInfo(file).absoluteDir().entryList({"preferences.json.corrupt-*"}, QDir::Files,
                                                   QDir::Name);
}

// The backup holds the latest save, not the one before it, so falling back on it loses no
// completed write.
TEST_F(PreferencesTest, EachSaveLeavesTheSameTextAsTheBackup) {
    sync(prefs_->setAnalyticsOptedOut(true));
    sync(prefs_->rememberGateway("narvan"));
    QFile backup(file() + ".bak");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), onDisk());
}

TEST_F(PreferencesTest, ADamagedFileGivesTheBackupAndIsKeptAside) {
    sync(prefs_->setAnalyticsOptedOut(true));
    sync(prefs_->choosePalette("emerald"));
    const QByteArray good = onDisk();
    // A cut-off write: one brace missing.
    const QByteArray damaged = good.left(good.lastIndexOf('}'));
    writeFile(damaged);

    ::testing::internal::CaptureStderr();
    auto prefs = load();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prefs->analyticsOptedOut());
    EXPECT_EQ(prefs->paletteId(), std::optional<QString>("emerald"));
    EXPECT_NE(said.find("loaded the backup"), std::string::npos) << said;
    // One line break means one message: a damaged file is reported once per load.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    const QStringList aside = damagedFiles(file());
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(file()).absoluteDir().filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The damaged bytes are kept exactly, so whatever they still hold can be recovered by hand.
    EXPECT_EQ(kept.readAll(), damaged);

    // The next save writes a whole file again.
    sync(prefs->rememberGateway("narvan"));
    // The new save was made on top of the backup's values, so the opt-out is still there beside
    // the gateway.
    auto again = load();
    EXPECT_TRUE(again->analyticsOptedOut());
    EXPECT_EQ(again->lastGateway(), std::optional<QString>("narvan"));
}

TEST_F(PreferencesTest, DefaultsOnlyWhenFileAndBackupAreBothUnusable) {
    // The first backup is valid JSON but no object; the empty one stands for having no backup at
    // all.
    for (const QByteArray& backup : {QByteArray("[1, 2]"), QByteArray()}) {
        writeFile("{broken");
        QFile b(file() + ".bak");
        if (backup.isEmpty()) {
            // The save at the end of the first round left a good backup, which would be loaded
            // here if it were not removed.
            b.remove();
        } else {
            ASSERT_TRUE(b.open(QIODevice::WriteOnly | QIODevice::Truncate));
            b.write(backup);
            b.close();
        }
        ::testing::internal::CaptureStderr();
        auto prefs = load();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(prefs->analyticsOptedOut());
        EXPECT_NE(said.find("starting from defaults"), std::string::npos) << said;
        // Starting from defaults must leave a store that can save, not one stuck on the broken
        // file.
        sync(prefs->setAnalyticsOptedOut(true));
        EXPECT_TRUE(load()->analyticsOptedOut());
    }
}

TEST_F(PreferencesTest, OnlyTheNewestThreeDamagedFilesAreKept) {
    // Five damaged loads against a limit of three, each with its own number in the text, so the
    // test can tell which ones remain.
    for (int i = 0; i < 5; ++i) {
        writeFile(QByteArray("{broken ") + QByteArray::number(i));
        ::testing::internal::CaptureStderr();
        load();
        ::testing::internal::GetCapturedStderr();
        // The pause sets the files apart in time, because the check below treats the last name as
        // the newest.
        QThread::msleep(2);
    }
    const QStringList aside = damagedFiles(file());
    ASSERT_EQ(aside.size(), JsonPreferencesStore::keptDamagedFiles);
    QFile newest(QFileInfo(file()).absoluteDir().filePath(aside.last()));
    ASSERT_TRUE(newest.open(QIODevice::ReadOnly));
    EXPECT_EQ(newest.readAll(), "{broken 4");
}

TEST_F(PreferencesTest, AWriteThatCannotReachTheDiskFailsItsTask) {
    // The store's folder is a plain file.
    QFile blocker(dir_.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Loading succeeds although the folder cannot exist: nothing to read means defaults, and the
    // trouble shows at the first write.
    auto store = sync(JsonPreferencesStore::load(dir_.filePath("blocked/preferences.json")));
    AppPreferences prefs(store);
    auto writing = prefs.rememberGateway("sepidar");
    // The value counts in memory even though its write is going to fail; the failure is reported
    // through the task alone.
    EXPECT_EQ(prefs.lastGateway(), std::optional<QString>("sepidar"));
    EXPECT_THROW(sync(std::move(writing)), zuvo::core::StorageError);
}

// Files no store of ours writes, beside a good backup: each is set aside and the backup loaded,
// and the next write (the first bounds save) leaves a file that loads. A file at the limits
// still loads as it is.
TEST(PreferencesLimits, AHugeOrDeeplyNestedFileIsDamaged) {
    // The outer object is one level, so depth - 1 brackets make up the rest: a depth of 3 gives
    // {"a": [[]]}.
    const auto nested = [](int depth) {
        return "{\"a\": " + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + "}";
    };
    // Builds a valid object of exactly the given size. The opening takes 9 bytes and the ending 2,
    // so a size of 20 gets 9 filler bytes.
    const auto padded = [](qint64 size) {
        QByteArray text = "{\"pad\": \"";
        text += QByteArray(size - text.size() - 2, 'x');
        return text + "\"}";
    };
    // fill writes the content and returns whether that worked, so a file that could not be
    // prepared is not mistaken for a result.
    struct Case {
        const char* name;
        std::function<bool(QFile&)> fill;
        bool damaged;
    };
    const qint64 cap = JsonPreferencesStore::maxFileBytes;
    const int depth = JsonPreferencesStore::maxDepth;
    // Each limit is tried at its exact value and one step past it. The sparse file is as large as
    // stated but needs no such data written, and the size is shifted as a 64-bit number because an
    // int would overflow.
    const QList<Case> cases = {
        {"100 GiB, sparse", [](QFile& f) { return f.resize(qint64(100) << 30); }, true},
        {"valid, a byte over the size cap",
         [&](QFile& f) { return f.write(padded(cap + 1)) == cap + 1; }, true},
        {"400 KB nested 200,000 deep", [&](QFile& f) { return f.write(nested(200000)) > 0; }, true},
        {"a level deeper than the cap", [&](QFile& f) { return f.write(nested(depth + 1)) > 0; },
         true},
        {"as deep as the cap", [&](QFile& f) { return f.write(nested(depth)) > 0; }, false},
        {"as large as the cap", [&](QFile& f) { return f.write(padded(cap)) == cap; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        auto first = sync(JsonPreferencesStore::load(path));
        // This save also writes the backup, with the opt-out set. The file that replaces the main
        // one has no such key, so reading true later means the backup was used.
        sync(first->setBool(AppPreferences::analyticsOptedOutKey, true));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(c.fill(f));
        }

        ::testing::internal::CaptureStderr();
        auto store = sync(JsonPreferencesStore::load(path));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(AppPreferences(store).analyticsOptedOut(), c.damaged) << said;
        EXPECT_EQ(damagedFiles(path).size(), c.damaged ? 1 : 0);
        EXPECT_EQ(said.find("loaded the backup") != std::string::npos, c.damaged) << said;

        if (!c.damaged) {
            continue;
        }
        sync(store->setString("zuvo.window.bounds", "0,0,1380,860"));
        auto again = sync(JsonPreferencesStore::load(path));
        EXPECT_EQ(again->getString("zuvo.window.bounds"), std::optional<QString>("0,0,1380,860"));
        EXPECT_TRUE(AppPreferences(again).analyticsOptedOut());
        // Equal sizes show that the new save went into both files and that the oversized one did
        // not become the backup.
        EXPECT_EQ(QFileInfo(path + ".bak").size(), QFileInfo(path).size());
    }
}

TEST_F(PreferencesTest, AWriteThatWouldNotLoadAgainFailsAndKeepsTheFile) {
    sync(prefs_->rememberGateway("narvan"));
    const QByteArray before = onDisk();
    auto store = sync(JsonPreferencesStore::load(file()));
    // The value alone fills the cap, so with its key and quotes the file would be larger than a
    // load accepts. The save is refused before the good file is touched.
    EXPECT_THROW(sync(store->setString("zuvo.window.route",
                                       QString(JsonPreferencesStore::maxFileBytes, 'x'))),
                 zuvo::core::StorageError);
    EXPECT_EQ(onDisk(), before);
    // Later writes are not held back by it.
    sync(store->setString(AppPreferences::paletteKey, "emerald"));
    auto again = load();
    EXPECT_EQ(again->paletteId(), std::optional<QString>("emerald"));
    EXPECT_EQ(again->lastGateway(), std::optional<QString>("narvan"));
}

// Two windows on one home: each write sets only its own keys over what the file holds.
TEST_F(PreferencesTest, TwoStoresOnOneFileKeepEachOthersKeys) {
    sync(prefs_->rememberGateway("narvan"));
    auto first = load();
    // Loaded before the writes below, so its memory soon falls behind the file. Writing that
    // memory back whole would undo the opt-out set through the other store.
    auto second = sync(JsonPreferencesStore::load(file()));

    sync(first->setAnalyticsOptedOut(true));
    sync(second->setString("zuvo.window.bounds", "10,10,1200,800"));
    sync(first->clearRecentSearches());
    // A removal has to be merged as well: the gateway disappears from the file while the keys
    // written by the other store stay.
    sync(second->remove(AppPreferences::lastGatewayKey));

    auto again = load();
    EXPECT_TRUE(again->analyticsOptedOut());
    EXPECT_EQ(again->lastGateway(), std::nullopt);
    auto store = sync(JsonPreferencesStore::load(file()));
    EXPECT_EQ(store->getString("zuvo.window.bounds"), std::optional<QString>("10,10,1200,800"));
}

// A second process writing its own key all the while: neither loses a write to the other.
TEST_F(PreferencesTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int writes = 100;
    QDir().mkpath(QFileInfo(file()).absolutePath());
    QProcess child;
    // The child program's path comes from the build. It gets the file, its own key and the number
    // of writes to make.
    child.start(QStringLiteral(ZUVO_PREFS_CHILD),
                {file(), QStringLiteral("zuvo.child"), QString::number(writes)});
    ASSERT_TRUE(child.waitForStarted(10000));
    // Waits for the child's first line of output, so that the two write at the same time and not
    // one after the other. The state is checked too, or a child that dies early would keep this
    // loop going.
    while (!child.canReadLine() && child.state() == QProcess::Running) {
        child.waitForReadyRead(20);
    }
    auto store = sync(JsonPreferencesStore::load(file()));
    for (int n = 1; n <= writes; ++n) {
        sync(store->setInt("zuvo.parent", n));
    }
    // Waiting for a process that has already ended returns false, which would fail the test
    // although nothing went wrong.
    if (child.state() != QProcess::NotRunning) {
        ASSERT_TRUE(child.waitForFinished(60000));
    }
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    auto again = sync(JsonPreferencesStore::load(file()));
    // Both counters must stand at their last number. If one side had written back an old copy of
    // the file, the other's count would be behind or missing.
    EXPECT_EQ(again->getInt("zuvo.parent"), std::optional<qint64>(writes));
    EXPECT_EQ(again->getInt("zuvo.child"), std::optional<qint64>(writes));
}

} // namespace
} // namespace zuvo::data::test
