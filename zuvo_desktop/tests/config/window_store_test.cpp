/*
 * Checks how window bounds, the maximised flag, the last route and a cache cap are kept in a
 * preferences file, and how stored bounds are judged against the screens. The fixture shares one
 * preferences object between the test and the store, so a test can plant raw text under a key and
 * read it through the store, or write through the store and look at the text. Writes are awaited
 * before the next read. The placement tests need no file and pass made-up screen areas to static
 * functions.
 */
#include "zuvo_desktop/src/app/desktop_window_store.h"
#include "zuvo_desktop/src/app/window_placement.h"

#include "zuvo_testing/support/wait_for.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

class WindowStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        prefs = zuvo::testing::waitFor(zuvo::data::JsonPreferencesStore::load(path()));
        store = std::make_unique<DesktopWindowStore>(prefs);
    }
    // Neither the file nor its folder exists when a test begins, so loading has to cope with a
    // missing file.
    QString path() const { return dir.filePath("prefs/preferences.json"); }
    // Builds both objects again from the same path, so what is read afterwards must have gone
    // through the file.
    void reopen() {
        prefs = zuvo::testing::waitFor(zuvo::data::JsonPreferencesStore::load(path()));
        store = std::make_unique<DesktopWindowStore>(prefs);
    }

    // Declared first and so destroyed last: the directory outlives the two objects that work with
    // a path inside it.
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
    // The key is absent here, which is a different case from the empty string in the table.
    EXPECT_EQ(store->bounds(), std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        zuvo::testing::waitFor(prefs->setString(DesktopWindowStore::kBoundsKey, c.stored));
        EXPECT_EQ(store->bounds(), c.bounds);
    }
}

TEST_F(WindowStore, BoundsAreWrittenRoundedWithOneDigitAndSurviveAReopen) {
    // Halves round away from zero: 80.5 gives 81 and -1921.5 gives -1922. -0.4 must come out as
    // 0.0, without a minus sign.
    const std::pair<QRectF, const char*> cases[] = {
        {QRectF(-1921.4, 80.5, 1380.2, 868.0), "-1921.0,81.0,1380.0,868.0"},
        {QRectF(-1921.5, -0.4, 1024.49, 720.5), "-1922.0,0.0,1024.0,721.0"},
    };
    for (const auto& [rect, text] : cases) {
        zuvo::testing::waitFor(store->rememberBounds(rect));
        EXPECT_EQ(prefs->getString(DesktopWindowStore::kBoundsKey), QString(text));
    }
    zuvo::testing::waitFor(store->rememberMaximised(true));
    zuvo::testing::waitFor(store->rememberRoute("/courses?page=2"));
    reopen();
    EXPECT_EQ(store->bounds(), QRectF(-1922, 0, 1024, 721));
    EXPECT_TRUE(store->wasMaximised());
    EXPECT_EQ(store->lastRoute(), "/courses?page=2");
}

TEST_F(WindowStore, CacheCapFallsBackTo20GiBUnlessPositive) {
    EXPECT_EQ(store->cacheCapBytes(), 21474836480);
    // The setter takes both values, and the getter then answers the default, 20 * 1024^3 =
    // 21474836480.
    for (qint64 stored : {qint64(0), qint64(-5)}) {
        zuvo::testing::waitFor(store->setCacheCapBytes(stored));
        EXPECT_EQ(store->cacheCapBytes(), 21474836480);
    }
    zuvo::testing::waitFor(store->setCacheCapBytes(10737418240));
    reopen();
    EXPECT_EQ(store->cacheCapBytes(), 10737418240);
    zuvo::testing::waitFor(prefs->setString(DesktopWindowStore::kCacheCapKey, "5"));
    EXPECT_EQ(store->cacheCapBytes(), 21474836480) << "a value of another type counts as absent";
    EXPECT_FALSE(store->wasMaximised());
    EXPECT_EQ(store->lastRoute(), std::nullopt);
}

TEST(WindowPlacementTest, StoredBoundsFitTheScreenTheyLandOnWithTheTopStripOnAScreen) {
    // A full-HD screen with a 40 px panel at the top, and a smaller one to its right.
    const QList<QRect> areas{QRect(0, 40, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    // The first area ends at y = 40 + 1040 = 1080, so a top edge at 1048 leaves 32 px on the
    // screen and passes, while 1049 leaves 31 and fails. The window at x = 1900 has 20 px on the
    // first area and 1180 on the second, so it is measured against the second.
    struct Case {
        QRectF stored;
        bool usable;
    };
    const Case cases[] = {
        {QRectF(100, 40, 1200, 800), true},
        {QRectF(100, 39, 1200, 800), false},   // the top strip reaches under the panel
        {QRectF(100, 1049, 1200, 800), false}, // only 31 px of the top strip on the screen
        {QRectF(100, 1048, 1200, 800), true},  // the rest hangs below: still reachable
        {QRectF(0, 40, 1920, 1040), true},
        {QRectF(0, 40, 1921, 1040), false},   // wider than its screen
        {QRectF(1900, 100, 1200, 800), true}, // mostly on the second screen
        {QRectF(1920, 0, 1280, 1024), true},
        {QRectF(1920, -1, 1280, 900), false},
        {QRectF(-6000, -5000, 1200, 800), false},
        {QRectF(1e308, 1e308, 1e308, 1e308), false},
        {QRectF(qQNaN(), 0, 1200, 800), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stored.left()) + "," +
                     ::testing::PrintToString(c.stored.top()) + "," +
                     ::testing::PrintToString(c.stored.width()));
        EXPECT_EQ(WindowPlacement::usable(c.stored, areas).has_value(), c.usable);
    }
    // Whole pixels come back: 40.6 becomes 41 and 800.5 becomes 801.
    EXPECT_EQ(WindowPlacement::usable(QRectF(100.4, 40.6, 1200.2, 800.5), areas),
              QRect(100, 41, 1200, 801));
}

TEST(WindowPlacementTest, CentringNeverStartsLeftOfOrAboveTheArea) {
    // x = (1920 - 1380) / 2 = 270 and y = 40 + (1040 - 868) / 2 = 126.
    EXPECT_EQ(WindowPlacement::centred(QRect(0, 40, 1920, 1040), QSize(1380, 868)),
              QPoint(270, 126));
    // Too large both ways: the offsets -50 and -74 are raised to 0, which leaves the area's own
    // corner.
    EXPECT_EQ(WindowPlacement::centred(QRect(1920, 0, 1280, 720), QSize(1380, 868)),
              QPoint(1920, 0));
    // Too wide only, so x stays at the left edge while y is (1024 - 868) / 2 = 78.
    EXPECT_EQ(WindowPlacement::centred(QRect(-1280, 0, 1280, 1024), QSize(1380, 868)),
              QPoint(-1280, 78));
}

TEST_F(WindowStore, BoundsBeyondWindowCoordinatesAreNotRead) {
    // These are finite and large enough, so the range alone rejects them. 2147483647 still fits an
    // int, but that left edge plus a width of 1200 does not.
    for (const char* text : {"1e308,1e308,1e308,1e308", "2147483647,0,1200,800",
                             "0,-2147483649,1200,800", "0,0,1200,3e9"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DesktopWindowStore::parseBounds(text), std::nullopt);
    }
}
