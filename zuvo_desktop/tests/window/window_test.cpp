/*
 * Drives the desktop main window against in-memory preferences and checks its placement, what it
 * persists and how it closes. The fixture makes new preferences, store, exit object and window for
 * a test; open() then loads the root view into a new QML engine and bootstraps the window with the
 * store. Tests seed bounds with stored() before open(), because bootstrapping is what applies
 * them. Bounds are written only after a settling time, so tests call settle() before counting
 * writes. TearDown fails a test that left QML warnings behind.
 */
#include "zuvo_testing/support/qml_warnings.h"

#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/app/window_placement.h"
#include "zuvo_desktop/src/app/zuvo_window.h"

#include "zuvo_testing/src/in_memory_preferences.h"
#include "zuvo_testing/support/wait_for.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops warnings collected before this test, so that TearDown judges only its own.
        zuvo::testing::takeQmlWarnings();
        prefs = std::make_shared<zuvo::testing::InMemoryPreferences>();
        store = std::make_shared<DesktopWindowStore>(prefs);
        exit = std::make_shared<AppExit>();
        mainWindow = std::make_unique<ZuvoWindow>(exit);
    }
    void TearDown() override {
        // The engine goes first so that warnings raised while the QML tree is destroyed are still
        // counted.
        engine.reset();
        EXPECT_EQ(zuvo::testing::takeQmlWarnings(), QStringList());
    }

    // Seeding goes through the same preferences that count writes, so the count is cleared
    // afterwards and boundsWrites() starts at 0.
    void stored(const char* bounds, bool maximised = false) {
        zuvo::testing::waitFor(prefs->setString(DesktopWindowStore::kBoundsKey, bounds));
        zuvo::testing::waitFor(prefs->setBool(DesktopWindowStore::kMaximisedKey, maximised));
        prefs->forgetWrites();
    }
    // Each call replaces the engine, so a window pointer from an earlier open() must not be used
    // again; the tests that loop over bounds fetch a new one each time.
    QQuickWindow* open() {
        engine = std::make_unique<QQmlApplicationEngine>();
        QQuickWindow* w = loadRootView(*engine, objects);
        zuvo::testing::waitFor(mainWindow->bootstrap(w, store));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    // Longer than the writer's settling time.
    int boundsWrites() const { return prefs->writesOf(DesktopWindowStore::kBoundsKey); }
    // The extra 200 ms leave room for the delayed write to run after the settling time is over.
    static void settle() { QTest::qWait(GeometryWriter::kSettleMs + 200); }
    std::optional<QString> storedBounds() const {
        return prefs->getString(DesktopWindowStore::kBoundsKey);
    }
    // Measured against the available area, so a task bar shifts the expected centre. On an area
    // 1920 wide, a 1380 wide window at x 270 has its centre at 959, like the area; 3 px allow for
    // rounding.
    static void expectCentred(QWindow* w) {
        const QRect area = w->screen()->availableGeometry();
        EXPECT_NEAR(w->geometry().center().x(), area.center().x(), 3);
        EXPECT_NEAR(w->geometry().center().y(), area.center().y(), 3);
    }

    std::shared_ptr<zuvo::testing::InMemoryPreferences> prefs;
    std::shared_ptr<DesktopWindowStore> store;
    std::shared_ptr<AppExit> exit;
    std::unique_ptr<ZuvoWindow> mainWindow;
    AppObjects objects;
    // Declared after the objects handed to it, so it is destroyed before them even without the
    // reset in TearDown.
    std::unique_ptr<QQmlApplicationEngine> engine;
};

} // namespace

TEST_F(MainWindow, WithoutStoredBoundsOpensCentredAtTheDefaultSize) {
    QQuickWindow* w = open();
    EXPECT_EQ(w->size(), QSize(1380, 868));
    EXPECT_EQ(w->minimumSize(), QSize(1024, 720));
    EXPECT_EQ(w->title(), QStringLiteral("آکادمی ولمار"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->windowStates() & Qt::WindowMaximized);
    EXPECT_FALSE(w->flags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->flags() & Qt::WindowCloseButtonHint);
    expectCentred(w);
    EXPECT_EQ(mainWindow->window(), w);
}

// Bounds read x, y, width, height. The first entry is 1000 wide, below the minimum of 1024; the
// last counts as too large only while the test screen is smaller than 2400 by 1400.
TEST_F(MainWindow, UnusableStoredBoundsGiveWayToCentredOnes) {
    // Too narrow; entirely off every screen (a monitor that was unplugged); numbers beyond any
    // screen; not a number; the title bar 31 px above the screen; larger than the screen.
    for (const char* bounds :
         {"100,50,1000,900", "-6000.0,-5000.0,1200.0,800.0", "1e308,1e308,1e308,1e308",
          "nan,0,1200,800", "100,-31,1200,800", "0,0,2400,1400"}) {
        SCOPED_TRACE(bounds);
        stored(bounds);
        QQuickWindow* w = open();
        EXPECT_EQ(w->size(), QSize(1380, 868));
        expectCentred(w);
        const auto now = store->bounds();
        ASSERT_TRUE(now.has_value()) << storedBounds().value_or("(none)").toStdString();
        // The replacement bounds must be in the store already and pass the same check that turned
        // the old ones down, so that the next start can use them.
        EXPECT_EQ(WindowPlacement::usable(*now, WindowPlacement::screenAreas()),
                  QRect(w->position(), QSize(1380, 868)));
    }
}

TEST_F(MainWindow, StoredBoundsAreRestored) {
    for (const char* bounds : {"100.0,50.0,1200.0,800.0", "100,0,1200,800"}) {
        SCOPED_TRACE(bounds);
        stored(bounds);
        QQuickWindow* w = open();
        EXPECT_EQ(w->geometry(), *DesktopWindowStore::parseBounds(bounds));
        EXPECT_FALSE(w->windowStates() & Qt::WindowMaximized);
        // Compared as text, so opening must leave the string untouched, with or without decimals.
        EXPECT_EQ(storedBounds(), QString::fromLatin1(bounds));
    }
}

TEST_F(MainWindow, FinishedMovesAndResizesAreWrittenOnceEach) {
    stored("100.0,50.0,1200.0,800.0");
    QQuickWindow* w = open();
    // Lets a write caused by opening finish before the count is cleared; otherwise it could be
    // taken for part of the drag.
    settle();
    prefs->forgetWrites();

    // A drag: many positions, one write once it has settled.
    for (int x = 100; x >= -1921; x -= 337) {
        w->setPosition(x, 40);
        QTest::qWait(10);
    }
    // The closing resize belongs to the same burst, so move and resize together make one write.
    w->setGeometry(QRect(-1921, 40, 1100, 760));
    EXPECT_EQ(boundsWrites(), 0) << "nothing is written while the move runs";
    settle();
    EXPECT_EQ(boundsWrites(), 1);
    EXPECT_LT(w->x(), -1900);
    EXPECT_EQ(storedBounds(), DesktopWindowStore::formatBounds(w->geometry()));
}

TEST_F(MainWindow, AMaximisedWindowWritesOnlyItsFlag) {
    stored("100.0,50.0,1200.0,800.0", true);
    QQuickWindow* w = open();
    EXPECT_TRUE(w->windowStates() & Qt::WindowMaximized);
    settle();
    // A move while maximised must not replace the stored bounds, which are the ones to return to.
    w->setPosition(300, 200);
    settle();
    EXPECT_EQ(boundsWrites(), 0);
    EXPECT_EQ(storedBounds(), QStringLiteral("100.0,50.0,1200.0,800.0"));
    EXPECT_TRUE(store->wasMaximised());

    w->showNormal();
    // The flag is expected after this short wait, without settle(), unlike the bounds.
    QTest::qWait(50);
    EXPECT_EQ(w->geometry(), QRect(100, 50, 1200, 800)) << "un-maximising restores the bounds";
    EXPECT_FALSE(store->wasMaximised());
    w->showMaximized();
    QTest::qWait(50);
    EXPECT_TRUE(store->wasMaximised());
    settle();
    EXPECT_EQ(storedBounds(), QStringLiteral("100.0,50.0,1200.0,800.0"));
}

TEST_F(MainWindow, ClosingOrQuittingAsksTheExitHandlersAndARefusalKeepsTheWindow) {
    QQuickWindow* w = open();
    int asked = 0;
    // The handler refers to the local counter, so it is removed before the test ends.
    const auto id = exit->addHandler([&]() -> QCoro::Task<ExitResponse> {
        ++asked;
        co_return ExitResponse::cancel;
    });
    EXPECT_EQ(zuvo::testing::waitFor(mainWindow->requestQuit()), ExitResponse::cancel);
    w->close();
    QTest::qWait(20);
    exit->removeHandler(id);
    // One question came from requestQuit() and one from close().
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(w->isVisible());

    w->showMinimized();
    QTest::qWait(20);
    zuvo::testing::waitFor(mainWindow->reveal());
    QTest::qWait(20);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->windowStates() & Qt::WindowMinimized);
}

TEST_F(MainWindow, HoldsTheRoutedChainRightToLeftInVazirmatn) {
    QQuickWindow* w = open();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), "Vazirmatn");

    // reduced-motion host → version gate → shortcuts → the root outlet, which waits for the
    // application's model.
    auto* outlet = w->findChild<QQuickItem*>("rootOutlet");
    ASSERT_TRUE(outlet);
    QStringList chain;
    // Climbs from the outlet and prepends, so the outermost name comes first. The walk ends at the
    // first parent without an object name; an unnamed item in between would cut the chain short
    // and fail the test.
    for (QQuickItem* i = outlet->parentItem(); i && !i->objectName().isEmpty();
         i = i->parentItem()) {
        chain.prepend(i->objectName());
    }
    EXPECT_EQ(chain, QStringList(
                         {"reducedMotionHost", "versionGateSlot", "gatedContent", "shortcutSlot"}));
    EXPECT_FALSE(outlet->property("active").toBool());
    EXPECT_EQ(w->color(), QColor::fromRgba(0xFFF6F5F1));

    const QImage shot = w->grabWindow();
    ASSERT_FALSE(shot.isNull());
    // The picture is written to the working directory of the test run.
    EXPECT_TRUE(shot.save("zuvo_desktop_root_view.png"));
}
