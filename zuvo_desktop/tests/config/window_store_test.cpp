#include "zuvo_desktop/src/app/desktop_window_store.h"

#include "test_support/wait_for.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

class WindowStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        prefs = zuvo::test::waitFor(zuvo::data::JsonPreferencesStore::load(path()));
        store = std::make_unique<DesktopWindowStore>(prefs);
    }
    QString path() const { return dir.filePath("prefs/preferences.json"); }
    void reopen() {
        prefs = zuvo::test::waitFor(zuvo::data::JsonPreferencesStore::load(path()));
        store = std::make_unique<DesktopWindowStore>(prefs);
    }

    QTemporaryDir dir;
    std::shared_ptr<zuvo::data::JsonPreferencesStore> prefs;
    std::unique_ptr<DesktopWindowStore> store;
};

} // namespace

TEST_F(WindowStore, StoredBoundsAreReadOnlyWhenWellFormedAndLargeEnough) {
    struct Case {
        const char* stored;
        std::optional<QRectF> bounds;
    };
    const Case cases[] = {
        {"100.0,50.0,1200.0,800.0", QRectF(100, 50, 1200, 800)},
        {"-1921.0,0,1024,720", QRectF(-1921, 0, 1024, 720)},
        {"100,50,1000,900", std::nullopt}, // narrower than 1024
        {"100,50,1200,719.5", std::nullopt},
        {"100,50,1200", std::nullopt},
        {"100,50,1200,800,1", std::nullopt},
        {"100,x,1200,800", std::nullopt},
        {"100,50,nan,800", std::nullopt},
        {"100,50,inf,800", std::nullopt},
        {"", std::nullopt},
    };
    EXPECT_EQ(store->bounds(), std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        zuvo::test::waitFor(prefs->setString(DesktopWindowStore::kBoundsKey, c.stored));
        EXPECT_EQ(store->bounds(), c.bounds);
    }
}

TEST_F(WindowStore, BoundsAreWrittenRoundedWithOneDigitAndSurviveAReopen) {
    const std::pair<QRectF, const char*> cases[] = {
        {QRectF(-1921.4, 80.5, 1380.2, 868.0), "-1921.0,81.0,1380.0,868.0"},
        {QRectF(-1921.5, -0.4, 1024.49, 720.5), "-1922.0,0.0,1024.0,721.0"},
    };
    for (const auto& [rect, text] : cases) {
        zuvo::test::waitFor(store->rememberBounds(rect));
        EXPECT_EQ(prefs->getString(DesktopWindowStore::kBoundsKey), QString(text));
    }
    zuvo::test::waitFor(store->rememberMaximised(true));
    zuvo::test::waitFor(store->rememberRoute("/courses?page=2"));
    reopen();
    EXPECT_EQ(store->bounds(), QRectF(-1922, 0, 1024, 721));
    EXPECT_TRUE(store->wasMaximised());
    EXPECT_EQ(store->lastRoute(), "/courses?page=2");
}

TEST_F(WindowStore, CacheCapFallsBackTo20GiBUnlessPositive) {
    EXPECT_EQ(store->cacheCapBytes(), 21474836480);
    for (qint64 stored : {qint64(0), qint64(-5)}) {
        zuvo::test::waitFor(store->setCacheCapBytes(stored));
        EXPECT_EQ(store->cacheCapBytes(), 21474836480);
    }
    zuvo::test::waitFor(store->setCacheCapBytes(10737418240));
    reopen();
    EXPECT_EQ(store->cacheCapBytes(), 10737418240);
    zuvo::test::waitFor(prefs->setString(DesktopWindowStore::kCacheCapKey, "5"));
    EXPECT_EQ(store->cacheCapBytes(), 21474836480) << "a value of another type counts as absent";
    EXPECT_FALSE(store->wasMaximised());
    EXPECT_EQ(store->lastRoute(), std::nullopt);
}
