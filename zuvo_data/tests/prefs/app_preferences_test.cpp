#include "zuvo_core/src/checked_file.h"
#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace zuvo::data::test {
namespace {

template <typename T> T sync(QCoro::Task<T> task) {
    return zuvo::testing::waitFor(std::move(task));
}

class PreferencesTest : public ::testing::Test {
protected:
    QString file() const { return dir_.filePath("support/preferences.json"); }
    std::shared_ptr<AppPreferences> load() {
        return std::make_shared<AppPreferences>(sync(JsonPreferencesStore::load(file())));
    }
    QByteArray onDisk() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir_;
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
    const auto json = nlohmann::ordered_json::parse(onDisk().toStdString());
    EXPECT_EQ(json.at("zuvo.analytics_opted_out"), true);
    EXPECT_TRUE(json.at("zuvo.recent_searches").is_array());
}

TEST_F(PreferencesTest, RememberingSearches) {
    struct Case {
        const char* name;
        QStringList stored;
        QString term;
        QStringList expected;
    };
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
        sync(store->setStringList(AppPreferences::recentSearchesKey, c.stored));
        AppPreferences prefs(store);
        sync(prefs.rememberSearch(c.term));
        EXPECT_EQ(prefs.recentSearches(), c.expected);
    }
}

TEST_F(PreferencesTest, ABlankTermWritesNothing) {
    sync(prefs_->rememberSearch("   \t "));
    EXPECT_TRUE(prefs_->recentSearches().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));
}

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

    sync(prefs_->choosePalette("crimson"));
    sync(prefs_->rememberServerPalette(QString("electric")));
    EXPECT_EQ(prefs_->appliedServerPaletteId(), std::optional<QString>("electric"));
    sync(prefs_->rememberServerPalette(std::nullopt));
    EXPECT_EQ(prefs_->appliedServerPaletteId(), std::nullopt);
    EXPECT_EQ(prefs_->paletteId(), std::optional<QString>("crimson"));
    EXPECT_FALSE(onDisk().contains("zuvo.palette_from_server"));
}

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
    sync(prefs_->rememberWatermark({"a|b", 0.5, std::chrono::seconds(3)}));
    EXPECT_FALSE(prefs_->lastWatermark());
    auto store = sync(JsonPreferencesStore::load(file()));
    EXPECT_EQ(store->getString(AppPreferences::lastWatermarkKey),
              std::optional<QString>("a|b|0.5|3"));
    for (const char* text : {"a|0.5", "a|0.5|3|4", "a|x|3", "a|0.5|1.5", "a|0.5|", "a||3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AppPreferences::decodeWatermark(text));
    }
    EXPECT_TRUE(AppPreferences::decodeWatermark("a|0.5|+3"));
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeReadsAsDefault) {
    writeFile(R"({"zuvo.analytics_opted_out": "yes", "zuvo.recent_searches": ["a", 1],
                  "zuvo.last_gateway": 7})");
    auto prefs = load();
    EXPECT_FALSE(prefs->analyticsOptedOut());
    EXPECT_TRUE(prefs->recentSearches().isEmpty());
    EXPECT_EQ(prefs->lastGateway(), std::nullopt);
}

QStringList damagedFiles(const QString& file) {
    return QFileInfo(file).absoluteDir().entryList({"preferences.json.corrupt-*"}, QDir::Files,
                                                   QDir::Name);
}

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
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    const QStringList aside = damagedFiles(file());
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(file()).absoluteDir().filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);

    // The next save writes a whole file again.
    sync(prefs->rememberGateway("narvan"));
    auto again = load();
    EXPECT_TRUE(again->analyticsOptedOut());
    EXPECT_EQ(again->lastGateway(), std::optional<QString>("narvan"));
}

TEST_F(PreferencesTest, DefaultsOnlyWhenFileAndBackupAreBothUnusable) {
    for (const QByteArray& backup : {QByteArray("[1, 2]"), QByteArray()}) {
        writeFile("{broken");
        QFile b(file() + ".bak");
        if (backup.isEmpty()) {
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
        sync(prefs->setAnalyticsOptedOut(true));
        EXPECT_TRUE(load()->analyticsOptedOut());
    }
}

TEST_F(PreferencesTest, OnlyTheNewestThreeDamagedFilesAreKept) {
    for (int i = 0; i < 5; ++i) {
        writeFile(QByteArray("{broken ") + QByteArray::number(i));
        ::testing::internal::CaptureStderr();
        load();
        ::testing::internal::GetCapturedStderr();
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
    auto store = sync(JsonPreferencesStore::load(dir_.filePath("blocked/preferences.json")));
    AppPreferences prefs(store);
    auto writing = prefs.rememberGateway("sepidar");
    EXPECT_EQ(prefs.lastGateway(), std::optional<QString>("sepidar"));
    EXPECT_THROW(sync(std::move(writing)), zuvo::core::StorageError);
}

} // namespace
} // namespace zuvo::data::test
