/*
 * Checks the wake lock, the screen saver calls behind it, the download activity and the tray,
 * first one by one and then joined by the tray host. Players and downloads take holds on the lock,
 * and the lock turns the first hold and the last release into switch calls. The activity also sums
 * up the running downloads as a count and a percentage, which the tray draws as tooltip and menu.
 * The fakes log their calls in order and the tests compare those logs. Much of the work finishes
 * on the event loop, so tests spin until a condition holds before they look.
 */
#include "zuvo_desktop/src/platform/screen_saver_inhibitor.h"
#include "zuvo_desktop/src/tray/desktop_download_activity.h"
#include "zuvo_desktop/src/tray/desktop_tray.h"
#include "zuvo_desktop/src/wake/desktop_wake_lock.h"
#include "zuvo_testing/support/fake_player.h"
#include "zuvo_testing/support/private_session_bus.h"
#include "zuvo_testing/support/wait_for.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

using namespace zuvo::desktop;
using zuvo::domain::OfflineDownload;
using zuvo::domain::OfflineLessonRef;
using zuvo::player::PlayerStatus;

namespace {

// Runs a nested event loop, so timers, D-Bus replies and sleeping coroutines go on during the
// wait. A plain sleep would block them all.
void spinFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Looks at the condition first, so one that already holds costs no time. After about ms
// milliseconds (400 rounds of 5 by default) it gives up without a word, which is why callers check
// the outcome again themselves.
void spinUntil(const std::function<bool()>& done, int ms = 2000) {
    for (int waited = 0; !done() && waited < ms; waited += 5) {
        spinFor(5);
    }
}

// The switch calls, in order.
struct SwitchLog {
    QList<bool> calls;
    // The returned function keeps a pointer to this log, so the log has to outlive the lock; the
    // tests declare it first.
    KeepAwake keepAwake() {
        return [this](bool awake) -> QCoro::Task<> {
            calls << awake;
            co_return;
        };
    }
};

// A download service whose downloads run until the test finishes them.
class FakeDownloads final : public zuvo::data::OfflineDownloads {
public:
    // The state of one download, shared by the map and the waiting coroutine. The test writes to
    // it from outside, and the coroutine looks at it again every 5 ms.
    struct Running {
        Progress report;
        bool done = false;
        std::optional<zuvo::core::Result<OfflineDownload>> result;
        bool fail = false;
    };

    zuvo::data::Outcome<OfflineDownload> download(OfflineLessonRef lesson,
                                                  Progress onProgress) override {
        // A second download of the same lesson replaces the entry in the map. The first coroutine
        // goes on with its own share in self, so it neither loses its state nor picks up that of
        // the newer one.
        auto& run = running[lesson.lessonId];
        run = std::make_shared<Running>();
        run->report = std::move(onProgress);
        auto self = run;
        while (!self->done) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        if (self->fail) {
            throw std::runtime_error("disk gone");
        }
        // finish stores a result before it sets done, so the optional is filled whenever this line
        // is reached.
        co_return *self->result;
    }
    // Calls the progress callback directly, so its effects are there when this returns. The lesson
    // must have been started, since at() throws for an unknown id.
    void report(qint64 lesson, int done, int total) {
        OfflineDownload d;
        d.lesson.lessonId = lesson;
        d.done = done;
        d.total = total;
        running.at(lesson)->report(d);
    }
    void finish(qint64 lesson, zuvo::core::Result<OfflineDownload> result) {
        running.at(lesson)->result = std::move(result);
        running.at(lesson)->done = true;
    }
    // Ends the download with an exception, where finish can only end it with a returned value or
    // error.
    void fail(qint64 lesson) {
        running.at(lesson)->fail = true;
        running.at(lesson)->done = true;
    }

    QCoro::Task<QList<OfflineDownload>> list() override { co_return {}; }
    QCoro::Task<std::optional<OfflineDownload>> forLesson(qint64) override { co_return {}; }
    // Logs the id, so a test can see that the activity passes the call on.
    QCoro::Task<> deleteCopy(qint64 id) override {
        deleted << id;
        co_return;
    }
    QCoro::Task<> deleteAll() override { co_return; }
    QCoro::Task<std::optional<QString>> playablePath(qint64) override { co_return "/x.m3u8"; }
    QCoro::Task<qint64> freeBytes() override { co_return -1; }
    QCoro::Task<> enforceCacheCap() override { co_return; }

    std::map<qint64, std::shared_ptr<Running>> running;
    QList<qint64> deleted;
};

OfflineLessonRef lesson(qint64 id) {
    return {id, "درس", "course", "دوره"};
}

} // namespace

TEST(WakeLock, SwitchesOnlyOnTheFirstHoldAndTheLastRelease) {
    SwitchLog log;
    auto lock = DesktopWakeLock::create(log.keepAwake());
    auto a = lock->hold();
    auto b = lock->hold();
    // b still holds, so the log must show the switch-on alone.
    a->release();
    EXPECT_EQ(log.calls, QList<bool>{true});
    a->release(); // a second release takes nothing off
    EXPECT_EQ(lock->holds(), 1);
    b->release();
    EXPECT_EQ(log.calls, (QList<bool>{true, false}));
    EXPECT_EQ(lock->holds(), 0);
}

TEST(WakeLock, CallsReachTheSwitchOneAfterTheOtherAndFailuresDoNotStopThem) {
    QList<QString> seen;
    bool open = false;
    bool failNext = true;
    auto lock = DesktopWakeLock::create([&](bool awake) -> QCoro::Task<> {
        seen << QString("start %1").arg(awake);
        while (!open) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        seen << QString("end %1").arg(awake);
        // Only the first call throws. The later calls in the log then prove that a failure does
        // not break the chain.
        if (std::exchange(failNext, false)) {
            throw std::runtime_error("no answer");
        }
    });
    // Asks for on, off and on again while the first call is still stuck on open. The last two must
    // wait, so only "start 1" is seen until the gate opens.
    lock->hold()->release();
    lock->hold();
    EXPECT_EQ(seen, QList<QString>{"start 1"});
    open = true;
    spinUntil([&] { return seen.size() == 6; });
    EXPECT_EQ(seen, (QList<QString>{"start 1", "end 1", "start 0", "end 0", "start 1", "end 1"}));
}

TEST(WakeLock, APlayerHoldsItWhilePlayingOrBufferingAndLetsGoWhenPausedOrDisposed) {
    SwitchLog log;
    auto lock = DesktopWakeLock::create(log.keepAwake());
    auto inner = std::make_unique<zuvo::testing::FakePlayer>();
    // Ownership moves into the player below. This pointer stays usable because the player lives to
    // the end of the test.
    auto* fake = inner.get();
    AwakeWhilePlaying player(std::move(inner), lock);
    QList<PlayerStatus> forwarded;
    QObject::connect(&player, &zuvo::player::ZuvoPlayer::stateChanged,
                     [&](const zuvo::player::PlayerState& s) { forwarded << s.status; });

    fake->show(PlayerStatus::playing, {});
    fake->show(PlayerStatus::buffering, {});
    fake->show(PlayerStatus::playing, {});
    // Buffering counts as playing, so the three states make one hold and not three.
    EXPECT_EQ(lock->holds(), 1);
    fake->show(PlayerStatus::paused, {});
    EXPECT_EQ(lock->holds(), 0);
    EXPECT_EQ(log.calls, (QList<bool>{true, false}));

    // A download during a paused lesson keeps the display on.
    auto download = lock->hold();
    // With the download holding as well, the count goes from 1 to 2 and back to 1. It never
    // reaches zero, so no switch call is made.
    fake->show(PlayerStatus::playing, {});
    fake->show(PlayerStatus::paused, {});
    EXPECT_TRUE(lock->applied());
    download->release();
    EXPECT_FALSE(lock->applied());

    fake->show(PlayerStatus::playing, {});
    zuvo::testing::waitFor(player.play());
    // Disposed while still playing: the hold must go even though no paused state ever came.
    zuvo::testing::waitFor(player.dispose());
    EXPECT_EQ(lock->holds(), 0);
    EXPECT_EQ(fake->calls, (QStringList{"play", "dispose"}));
    EXPECT_EQ(forwarded.last(), PlayerStatus::idle);
    // Three pairs: the first playing stretch, the download that covered the second one, and the
    // stretch ended by dispose.
    EXPECT_EQ(log.calls, (QList<bool>{true, false, true, false, true, false}));
}

namespace {

// The screen saver of the desktop, as much as the wake lock uses.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;

public slots:
    // The slot names are the method names seen on the bus. The cookie is 40 plus the number of
    // calls logged so far, this one included: the first call gives 41, and the third gives 43
    // because an UnInhibit was logged in between.
    uint Inhibit(const QString& app, const QString& reason) {
        calls << "Inhibit " + app + " / " + reason;
        return 40 + uint(calls.size());
    }
    void UnInhibit(uint cookie) { calls << QString("UnInhibit %1").arg(cookie); }
};

} // namespace

TEST(ScreenSaverInhibitor, InhibitsOnceAndLiftsWithItsCookieInOrder) {
    // A bus of its own keeps the test away from the screen saver of the session it runs in.
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto serviceBus = bus.newConnection("service");
    FakeScreenSaver fake;
    // The object is registered before the name, so whoever finds the service by its name also
    // finds the object.
    ASSERT_TRUE(serviceBus.registerObject("/org/freedesktop/ScreenSaver", &fake,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService("org.freedesktop.ScreenSaver"));

    ScreenSaverInhibitor inhibitor(bus.connection());
    auto lock = DesktopWakeLock::create([&](bool awake) { return inhibitor.keepAwake(awake); });
    // On, off and on are asked for before any reply has come. The off needs the cookie from the
    // first reply, so it can only be right if the calls wait for each other.
    auto first = lock->hold();
    first->release();
    auto second = lock->hold();
    spinUntil([&] { return fake.calls.size() == 3; });
    EXPECT_EQ(fake.calls, (QStringList{"Inhibit آکادمی ولمار / پخش یا دانلود درس", "UnInhibit 41",
                                       "Inhibit آکادمی ولمار / پخش یا دانلود درس"}));
    second->release();
    spinUntil([&] { return fake.calls.size() == 4; });
    // The cookie of the second inhibition, not the 41 that was already handed back.
    EXPECT_EQ(fake.calls.last(), "UnInhibit 43");
    EXPECT_FALSE(inhibitor.inhibiting());
}

TEST(ScreenSaverInhibitor, WithoutAServiceNothingIsKeptAndTheOffDoesNothing) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    ScreenSaverInhibitor inhibitor(bus.connection());
    // Nobody owns the service name on this bus. The call must still finish normally, since waitFor
    // would rethrow an exception, and with no cookie kept the off below has nothing to lift.
    zuvo::testing::waitFor(inhibitor.keepAwake(true));
    EXPECT_FALSE(inhibitor.inhibiting());
    zuvo::testing::waitFor(inhibitor.keepAwake(false));
}

TEST(DownloadActivity, AveragesTheRunningDownloadsAndHoldsTheLockForEach) {
    SwitchLog log;
    auto lock = DesktopWakeLock::create(log.keepAwake());
    auto service = std::make_shared<FakeDownloads>();
    DesktopDownloadActivity activity(service, lock);
    QList<TrayDownloads> published;
    QObject::connect(activity.progress(), &TrayProgress::changed,
                     [&](const TrayDownloads& s) { published << s; });
    QList<int> reported;

    auto one = activity.download(lesson(1), [&](const OfflineDownload& d) { reported << d.done; });
    // Started without a callback, which the activity has to accept when reports come in.
    auto two = activity.download(lesson(2), {});
    // Each hold is taken at the call itself, before any progress is reported.
    EXPECT_EQ(lock->holds(), 2);
    // The summary is the mean of the percentages, where a download without a report counts as 0:
    // (20 + 0) / 2 = 10, then (20 + 50) / 2 = 35.
    service->report(1, 2, 10);
    service->report(2, 5, 10);
    service->report(2, 5, 10); // the same summary: no second notification
    EXPECT_EQ(activity.progress()->value(), (TrayDownloads{2, 35}));
    EXPECT_EQ(activity.progress()->value().label(), "در حال دانلود ۳۵٪");
    EXPECT_EQ(published, (QList<TrayDownloads>{{1, 0}, {2, 0}, {2, 10}, {2, 35}}));
    // The callback sees the reports of its own lesson only.
    EXPECT_EQ(reported, QList<int>{2});

    // An error result ends the download like a success would: lesson 2 leaves the mean, and lesson
    // 1 is alone with its 20.
    service->finish(2, zuvo::core::Err{zuvo::core::sharedUnknownFailure()});
    EXPECT_TRUE(zuvo::testing::waitFor(std::move(two)).isErr());
    EXPECT_EQ(activity.progress()->value(), (TrayDownloads{1, 20}));
    // 99.5 percent is rounded up to 100 while the download is still running.
    service->report(1, 199, 200);
    EXPECT_EQ(activity.progress()->value(), (TrayDownloads{1, 100}));

    // The exception has to reach the caller, yet the download must still leave the summary and
    // give back its hold.
    service->fail(1);
    EXPECT_THROW(zuvo::testing::waitFor(std::move(one)), std::runtime_error);
    EXPECT_EQ(activity.progress()->value(), TrayDownloads{});
    EXPECT_EQ(activity.progress()->value().label(), "آکادمی ولمار");
    EXPECT_EQ(lock->holds(), 0);
    // Two overlapping downloads make one pair of switch calls, because the count fell to zero only
    // once.
    EXPECT_EQ(log.calls, (QList<bool>{true, false}));

    zuvo::testing::waitFor(activity.deleteCopy(7));
    EXPECT_EQ(service->deleted, QList<qint64>{7});
    EXPECT_EQ(zuvo::testing::waitFor(activity.playablePath(7)), std::optional<QString>("/x.m3u8"));
}

TEST(DownloadActivity, AfterDisposeReportsChangeNothing) {
    auto lock = DesktopWakeLock::create(noKeepAwake);
    auto service = std::make_shared<FakeDownloads>();
    auto activity = std::make_unique<DesktopDownloadActivity>(service, lock);
    auto running = activity->download(lesson(1), {});
    service->report(1, 1, 2);
    // One download at 1 of 2, so 50 percent. Without the dispose, the next report would make it
    // 100.
    const TrayDownloads before = activity->progress()->value();
    activity->dispose();
    service->report(1, 2, 2);
    EXPECT_EQ(activity->progress()->value(), before);
    // The coroutine of the download ends after its activity is gone. It must still deliver the
    // result and release its hold without touching the activity.
    activity.reset(); // the download outlives the activity
    service->finish(1, zuvo::core::Ok{OfflineDownload{}});
    EXPECT_TRUE(zuvo::testing::waitFor(std::move(running)).isOk());
    EXPECT_EQ(lock->holds(), 0);
}

namespace {

// Stands in for the tray of the platform. It logs the calls, keeps the last menu so clicks can be
// aimed at it, and can refuse the icon or stall on the tooltip.
class FakePlatformTray final : public PlatformTray {
public:
    QCoro::Task<> setIcon(QImage icon) override {
        // Logged before the throw, so a refused icon still shows up as the one call made.
        calls << "icon";
        if (noTray) {
            throw std::runtime_error("no tray");
        }
        iconSize = icon.size();
        co_return;
    }
    QCoro::Task<> setToolTip(QString text) override {
        // Keeps an install stuck halfway, after the icon and before the menu. The call is logged
        // only once it is let go.
        while (holdTooltip) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        calls << "tooltip " + text;
    }
    QCoro::Task<> setMenu(QList<TrayMenuItem> items) override {
        menu = std::move(items);
        calls << "menu";
        co_return;
    }
    QCoro::Task<> popUpMenu() override {
        calls << "popup";
        co_return;
    }
    QCoro::Task<> destroy() override {
        calls << "destroy";
        co_return;
    }
    // Looks a label up in the menu set last and returns -1 if it is not there. Ids must be looked
    // up again after each new menu, because old ones stop working.
    int idOf(const QString& label) const {
        for (const auto& item : menu) {
            if (item.label == label) {
                return item.id;
            }
        }
        return -1;
    }

    QStringList calls;
    QList<TrayMenuItem> menu;
    QSize iconSize;
    bool noTray = false;
    bool holdTooltip = false;
};

} // namespace

TEST(SystemTray, DrawsTheSummaryAndRoutesClicksByTheCurrentMenu) {
    auto platform = std::make_shared<FakePlatformTray>();
    SystemTray tray(platform, Qt::darkYellow);
    int shown = 0;
    int quits = 0;
    zuvo::testing::waitFor(tray.install([&] { ++shown; }, [&] { ++quits; }));
    ASSERT_TRUE(tray.installed());
    EXPECT_EQ(platform->iconSize, QSize(64, 64));
    EXPECT_EQ(platform->calls, (QStringList{"icon", "tooltip آکادمی ولمار", "menu"}));
    // The summary, a separator, show and quit. The first two are disabled and only inform or
    // divide.
    ASSERT_EQ(platform->menu.size(), 4);
    EXPECT_EQ(platform->menu[0].label, "آکادمی ولمار");
    EXPECT_FALSE(platform->menu[0].enabled);
    EXPECT_EQ(platform->menu[1].kind, TrayMenuItem::separator);
    EXPECT_FALSE(platform->menu[1].enabled);
    EXPECT_EQ(platform->menu[2].label, "نمایش برنامه");
    EXPECT_EQ(platform->menu[3].label, "خروج");

    // Taken before the next summary sets a new menu, to try a click that arrives too late.
    const int oldQuit = platform->idOf("خروج");
    zuvo::testing::waitFor(tray.showDownloads({2, 35}));
    EXPECT_EQ(platform->calls.at(3), "tooltip در حال دانلود ۳۵٪");
    EXPECT_EQ(platform->menu[0].label, "در حال دانلود ۳۵٪");

    emit platform->itemClicked(oldQuit); // of a menu no longer set
    // The summary line is in the menu but has no action, and 9999 is in no menu; both must be
    // ignored.
    emit platform->itemClicked(platform->idOf("در حال دانلود ۳۵٪"));
    emit platform->itemClicked(9999);
    EXPECT_EQ(quits, 0);
    emit platform->itemClicked(platform->idOf("خروج"));
    EXPECT_EQ(quits, 1);
    emit platform->itemClicked(platform->idOf("نمایش برنامه"));
    emit platform->button(PlatformTray::Button::leftDown);
    emit platform->button(PlatformTray::Button::leftUp);
    // One from the menu item and one from pressing the left button. Letting it go adds nothing.
    EXPECT_EQ(shown, 2);
    emit platform->button(PlatformTray::Button::rightDown);
    // The menu is opened by a task the signal starts, so the test waits for the call instead of
    // expecting it at once.
    spinUntil([&] { return platform->calls.last() == "popup"; });
    EXPECT_EQ(platform->calls.last(), "popup");

    zuvo::testing::waitFor(tray.remove());
    EXPECT_EQ(platform->calls.last(), "destroy");
    EXPECT_FALSE(tray.installed());
    // After the removal a summary draws nothing, so "destroy" stays the last call.
    zuvo::testing::waitFor(tray.showDownloads({1, 10}));
    EXPECT_EQ(platform->calls.last(), "destroy");
}

TEST(SystemTray, WithoutATrayNothingIsInstalledAndNothingFails) {
    auto platform = std::make_shared<FakePlatformTray>();
    platform->noTray = true;
    SystemTray tray(platform, Qt::darkYellow);
    // The refused icon must not come out of install as an exception. Neither the install nor the
    // later summary makes another call after it.
    zuvo::testing::waitFor(tray.install({}, {}));
    EXPECT_FALSE(tray.installed());
    zuvo::testing::waitFor(tray.showDownloads({1, 50}));
    EXPECT_EQ(platform->calls, QStringList{"icon"});
}

TEST(TrayHost, ASummaryBeforeTheInstallHasFinishedIsDroppedAndTheNextIsDrawn) {
    auto platform = std::make_shared<FakePlatformTray>();
    // Stalls the install at its tooltip, so the first report falls in the middle of it.
    platform->holdTooltip = true;
    auto tray = std::make_shared<SystemTray>(platform, Qt::darkYellow);
    auto service = std::make_shared<FakeDownloads>();
    auto activity =
        std::make_shared<DesktopDownloadActivity>(service, DesktopWakeLock::create(noKeepAwake));
    zuvo::state::ProviderContainer container({
        desktopTrayProvider.overrideWithValue(std::shared_ptr<DesktopTray>(tray)),
        desktopDownloadActivityProvider.overrideWithValue(activity),
    });
    int shown = 0;
    {
        // The inner scope ends the host before the container and the tray, so its departure can be
        // watched from outside.
        DesktopTrayHost host(container, [&] { ++shown; }, {});
        host.start();
        auto running = activity->download(lesson(1), {});
        service->report(1, 1, 4); // while the install still draws: dropped
        platform->holdTooltip = false;
        spinUntil([&] { return tray->installed(); });
        EXPECT_FALSE(platform->calls.contains("tooltip در حال دانلود ۲۵٪"));
        // 2 of 4 gives the 50 percent expected below. The dropped 25 is not drawn late.
        service->report(1, 2, 4);
        spinUntil([&] { return platform->calls.last() == "menu"; });
        EXPECT_EQ(platform->menu[0].label, "در حال دانلود ۵۰٪");
        emit platform->button(PlatformTray::Button::leftDown);
        EXPECT_EQ(shown, 1);
        service->finish(1, zuvo::core::Ok{OfflineDownload{}});
        EXPECT_TRUE(zuvo::testing::waitFor(std::move(running)).isOk());
        // With no download left, the summary goes back to the plain name.
        spinUntil([&] { return platform->menu[0].label == "آکادمی ولمار"; });
        EXPECT_EQ(platform->menu[0].label, "آکادمی ولمار");
    }
    // The host takes the tray away when it is destroyed, but the removal may finish later, so the
    // test waits for it. The tray and the fake are still held out here.
    spinUntil([&] { return platform->calls.last() == "destroy"; });
    EXPECT_EQ(platform->calls.last(), "destroy");
}

#include "wake_and_tray_test.moc"
