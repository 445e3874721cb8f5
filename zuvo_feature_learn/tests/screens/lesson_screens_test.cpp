// The lesson page over the local service's demo course: the stage, its keys and controls,
// the course panel and the page's layout; the pictures with the real player.
#undef QT_WIDGETS_LIB
#include "zuvo_api/src/api/course_api.h"
#include "zuvo_api/src/api/playback_api.h"
#include "zuvo_api/src/api/study_api.h"
#include "zuvo_core/src/media_trust.h"
#include "zuvo_data/src/catalog/api_catalog_repository.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/playback/api_playback_repository.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_data/src/study/api_study_repository.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_feature_learn/src/lesson_page.h"
#include "zuvo_feature_learn/src/register.h"
#include "zuvo_feature_learn/src/study_panel.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/fake_player.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

namespace {

using namespace std::chrono_literals;
using namespace zuvo;
using feature::learn::LessonPage;
using player::PlayerStatus;
using zuvo::testing::FakeService;
using zuvo::testing::findItem;

using zuvo::testing::u8;

// Accepts progress reports and keeps nothing, so playback in these tests leaves no stored
// progress.
struct NoProgress final : data::ProgressRepository {
    QCoro::Task<> record(qint64, std::chrono::milliseconds, std::chrono::milliseconds) override {
        co_return;
    }
};

// Offline copies that are never there; downloads end at once with a failure.
struct NoCopies final : data::OfflineDownloads {
    // The list is empty, in step with `forLesson` and `playablePath`, so the lesson page never
    // finds a local copy to play.
    QCoro::Task<QList<domain::OfflineDownload>> list() override { co_return {}; }
    QCoro::Task<std::optional<domain::OfflineDownload>> forLesson(qint64) override {
        co_return std::nullopt;
    }
    // The failure comes without any progress report, so a started download cannot stay pending
    // past a test.
    data::Outcome<domain::OfflineDownload> download(domain::OfflineLessonRef, Progress) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    QCoro::Task<> deleteCopy(qint64) override { co_return; }
    QCoro::Task<> deleteAll() override { co_return; }
    QCoro::Task<std::optional<QString>> playablePath(qint64) override { co_return std::nullopt; }
    QCoro::Task<qint64> freeBytes() override { co_return -1; }
    QCoro::Task<> enforceCacheCap() override { co_return; }
};

// Runs the event loop until the condition holds or the time is up. The condition is tested before
// any event, so one that already holds returns at once, and tested again at the end, so the result
// is its final value. With a condition that is never true it serves as a plain wait that keeps
// events moving.
bool spinUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Runs the page on real repositories over a local service, with a fake player by default. `bind`
// builds the providers, `open` builds the host, page and view on them, `show` sets what the player
// reports, and `press` and `takeCalls` check the commands that come back.
class LessonScreens : public zuvo::testing::ScreenTest {
protected:
    LessonScreens() : ScreenTest({&feature::learn::registerQmlModule}) {
        // libmpv needs the C numeric locale, and QGuiApplication may have set the user's own on
        // some platforms. It is set here, before any player is made.
        std::setlocale(LC_NUMERIC, "C");
    }

    // Goes from user to used: the view, the model testers, the page, its host, then the container.
    // Resetting the page while the view is loaded would leave QML bound to a dead object.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        lessonLists.clear();
        chapters.reset();
        page.reset();
        host.reset();
        container.reset();
        // Gives work queued by the teardown 50 ms to run while the service and the other members
        // still exist.
        spinUntil([] { return false; }, 50);
        ScreenTest::TearDown();
    }

    // The demo course over the service; the fake player unless `realPlayer`.
    void bind(bool realPlayer = false, bool offline = true) {
        // One client is shared by all the repositories below. It pins the local service's own
        // certificate, and its refresh is always refused, so the token in `tokens` has to be
        // accepted as it is.
        auto client = api::ZuvoApiClient::create(
            service->apiBaseUrl(), [] {}, api::CertificatePinning{{service->certificatePem()}},
            [](QString) -> QCoro::Task<api::RefreshOutcome> {
                co_return api::RefreshOutcome::refused();
            },
            tokens);
        // The device identity is kept in the temporary folder under a fixed 32-byte key, so the
        // test does not touch the machine's key store or the user's data.
        auto secure = std::make_shared<data::SecureStore>(
            home.filePath("secure.bin"),
            std::make_shared<data::FixedKeySource>(QByteArray(32, 'k')));
        auto catalog = std::make_shared<data::ApiCatalogRepository>(api::CourseApi{client},
                                                                    api::CourseCategoryApi{client});
        auto playback = std::make_shared<data::ApiPlaybackRepository>(
            api::PlaybackApi{client}, api::PlaybackHeartbeatApi{client},
            std::make_shared<data::DeviceIdentity>(secure), domain::ZuvoPlatform::windows,
            "1.0.0+1");
        using namespace feature::learn;
        // Each player made is also kept in `players`, so a test can reach the newest one and read
        // its calls even after the page has let go of it.
        feature::learn::PlayerFactory factory = [this] {
            players.append(std::make_shared<zuvo::testing::FakePlayer>());
            return std::shared_ptr<player::ZuvoPlayer>(players.last());
        };
        // With the real player `players` stays empty, so `fake`, `show` and `takeCalls` must not
        // be used in such a test.
        if (realPlayer) {
            factory = [this] {
                desktop::MpvEngineConfig config;
                // The media comes from the same local service over TLS, so the player needs that
                // certificate as well as the API client.
                config.mediaCaPem = service->certificatePem().toUtf8();
                config.cacheFolder = home.filePath("cache");
                // A null audio output lets the player run on machines without a sound device.
                config.extraOptions = {{"ao", "null"}};
                return std::make_shared<desktop::MpvZuvoPlayer>(
                    std::make_unique<desktop::LibMpvEngine>(config), 15s,
                    desktop::loopbackStreams(core::mediaSslConfiguration(config.mediaCaPem)));
            };
        }
        // With `offline` false the downloads provider holds a null pointer, which the page takes
        // as having no offline downloads at all. That differs from NoCopies, where downloads are
        // offered but none exists.
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            learnCatalogProvider.overrideWithValue(catalog),
            playbackRepositoryProvider.overrideWithValue(playback),
            progressRepositoryProvider.overrideWithValue(std::make_shared<NoProgress>()),
            playerFactoryProvider.overrideWithValue(factory),
            offlineDownloadsProvider.overrideWithValue(offline ? std::make_shared<NoCopies>()
                                                               : std::shared_ptr<NoCopies>()),
            studyRepositoryProvider.overrideWithValue(std::make_shared<data::ApiStudyRepository>(
                api::NoteApi{client}, api::QuestionApi{client}, client)),
            lessonSiteLinksProvider.overrideWithValue(desktop::BuildSettings::siteLinks()),
        });
    }

    // The page of `lesson` at `width`, once the course and the playback session are in.
    QQuickItem* open(qint64 lesson, int width = 1380, bool session = true) {
        // A test that needs other options calls `bind` first and its container is kept. The
        // container also outlives repeated calls of `open` within one test.
        if (!container) {
            bind();
        }
        // The old view goes before the page it is bound to, and the testers before the models they
        // watch. The page goes before the host is replaced, because it was built on a reference to
        // it.
        harness.loadQml("import QtQuick\nItem {}");
        lessonLists.clear();
        chapters.reset();
        page.reset();
        host = std::make_unique<zuvo::testing::FakePageHost>(container.get());
        // The parameters the page would get from the route; the lesson id is passed as text.
        host->params = {{"course", "arduino-basics"}, {"lesson", QString::number(lesson)}};
        page = std::make_unique<LessonPage>(*host);
        chapters = std::make_unique<QAbstractItemModelTester>(
            page->chapters(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // As the shell shows it: in the padded content region.
        QQuickItem* view =
            harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Learn
Rectangle {
    property alias page: view.page
    readonly property alias stacked: view.stacked
    color: "#F6F5F1"
    LessonPlayerDesktopView {
        id: view
        anchors.fill: parent
        anchors.margins: 26
    }
}
)",
                            {{"page", QVariant::fromValue(page.get())}}, {width, 868});
        // Waits for the course, and for a playback session when `session` is true, which shows as
        // a list of renditions. EXPECT is used because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(spinUntil([&] {
            return page->courseLoaded() && (!session || !page->renditions().isEmpty());
        })) << "lesson "
            << lesson;
        using Chapters = ui::GadgetListModel<feature::learn::LessonChapterRow>;
        // The lesson lists are nested in the chapter rows and exist once the course is loaded, so
        // their testers are added after the wait. The cast relies on the concrete type behind
        // `chapters()`.
        for (const auto& c : static_cast<Chapters*>(page->chapters())->rows()) {
            lessonLists.push_back(std::make_unique<QAbstractItemModelTester>(
                c.lessons, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
        harness.settle();
        return view;
    }
    // The newest player, so after a second `open` it is the one made for that page. Needs at least
    // one fake player to exist.
    zuvo::testing::FakePlayer& fake() { return *players.last(); }
    // Sets what the player reports. Times are given in seconds and passed on in microseconds: 65
    // becomes 65,000,000. The rate goes back to 1.0 unless it is given, so a test that cares about
    // it passes it each time.
    void show(PlayerStatus status, double at, double length = 600, double rate = 1.0) {
        fake().current.rate = rate;
        fake().show(status, player::Duration(qint64(at * 1e6)),
                    player::Duration(qint64(length * 1e6)));
        harness.settle();
    }
    QQuickItem* surface() { return find("playerSurface"); }
    // Sends a key press to the video surface; whether it was taken.
    bool press(int key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
        // The event goes straight to the surface and not through the window, so its accepted flag
        // tells what the surface itself decided; focus and window shortcuts play no part.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(surface(), &event);
        harness.settle();
        return event.isAccepted();
    }
    QStringList takeCalls() {
        // Returns the play, pause, seek and speed commands and empties the whole log, other
        // entries included. A bare call discards what the setup caused, so the next one holds just
        // what the tested step did.
        QStringList calls = fake().calls.filter(QRegularExpression("^(play|pause|seek|speed)"));
        fake().calls.clear();
        return calls;
    }

    // Serves the demo course and the shared fixtures. Tests also ask it which requests have
    // arrived.
    std::unique_ptr<FakeService> service = std::make_unique<FakeService>(
        zuvo::testing::TestCertificate::shared(), 0,
        QStringList{FakeService::defaultDemoDir(), FakeService::defaultFixturesDir()});
    std::shared_ptr<zuvo::testing::InMemoryTokenStore> tokens =
        std::make_shared<zuvo::testing::InMemoryTokenStore>("demo-access-token", "R");
    // Holds the secure store and the real player's cache, and is deleted with the fixture.
    QTemporaryDir home;
    // All the fake players of the test in the order they were made.
    QList<std::shared_ptr<zuvo::testing::FakePlayer>> players;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<zuvo::testing::FakePageHost> host;
    std::unique_ptr<LessonPage> page;
    // Dropped before the page.
    std::unique_ptr<QAbstractItemModelTester> chapters;
    // One tester for each chapter's lesson list; rebuilt by `open`, and dropped before the page
    // that owns the lists.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> lessonLists;
};

TEST_F(LessonScreens, KeysOnTheFocusedSurface) {
    ASSERT_NE(open(102), nullptr);
    show(PlayerStatus::paused, 100);
    // Opening the page may already have sent commands to the player, so the log is emptied first.
    takeCalls();

    EXPECT_TRUE(press(Qt::Key_Space));
    // The player has to report playing before the next key, so that K means pause and not play.
    show(PlayerStatus::playing, 100);
    EXPECT_TRUE(press(Qt::Key_K));
    // Left goes back and Right forward although the page runs right to left; each repeat of
    // a held key seeks again.
    EXPECT_TRUE(press(Qt::Key_Left));
    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_TRUE(press(Qt::Key_Right, {}, true));
    // The reported position stays at 100 throughout, so the steps of 10 seconds give 90, 110 and
    // 110 again, not 120.
    EXPECT_EQ(takeCalls(), (QStringList{"play", "pause", "seek 90", "seek 110", "seek 110"}));

    struct Speed {
        double rate;
        int key;
        const char* call;
    };
    // Rates stop at the ends of the list: faster from 2 stays 2, slower from 0.75 stays 0.75. A
    // rate of 0.5 is not in the list, and faster takes it to 1.25. Shift with the period key can
    // arrive as Period or as Greater, so both must work.
    for (const Speed& s :
         {Speed{2.0, Qt::Key_Period, "speed 2"}, Speed{2.0, Qt::Key_Greater, "speed 2"},
          Speed{0.75, Qt::Key_Comma, "speed 0.75"}, Speed{0.5, Qt::Key_Greater, "speed 1.25"}}) {
        show(PlayerStatus::paused, 100, 600, s.rate);
        takeCalls();
        EXPECT_TRUE(press(s.key, Qt::ShiftModifier));
        EXPECT_EQ(takeCalls(), QStringList{s.call}) << s.rate;
    }

    show(PlayerStatus::paused, 100, 600);
    takeCalls();
    EXPECT_TRUE(press(Qt::Key_5));
    // A digit jumps to that many tenths of the length: 5 of 600 seconds is 300.
    EXPECT_EQ(takeCalls(), QStringList{"seek 300"});
    // With no known length there is nothing to take a share of. The digit is still taken, but no
    // seek is sent.
    show(PlayerStatus::paused, 0, 0);
    takeCalls();
    EXPECT_TRUE(press(Qt::Key_5));
    EXPECT_EQ(takeCalls(), QStringList{});

    // Not the player's: they go on to the window.
    EXPECT_FALSE(press(Qt::Key_5, Qt::KeypadModifier));
    EXPECT_FALSE(press(Qt::Key_5, Qt::ShiftModifier));
    EXPECT_FALSE(press(Qt::Key_K, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_Escape));
    // Slash is taken, so the page's search field is not focused.
    EXPECT_TRUE(press(Qt::Key_Slash));
    EXPECT_EQ(takeCalls(), QStringList{});

    // Lesson 103 follows and may be played.
    EXPECT_TRUE(press(Qt::Key_N));
    // The next lesson replaces the current route and is not pushed on top of it.
    EXPECT_EQ(host->steps, QStringList{"replace /learn/arduino-basics/103"});
}

// The page as the program shows it, with its study tabs, at the window's size.
QQuickItem* withStudyTabs(zuvo::testing::ScreenHarness& harness, LessonPage& page, QSize size) {
    // Loads a second view on the page that `open` made, so the course, the session and the model
    // testers carry over. This root has no `stacked` property, so layout checks need the view from
    // `open`.
    return harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Learn
Rectangle {
    property alias page: view.page
    color: "#F6F5F1"
    LessonPlayerDesktopView {
        id: view
        anchors.fill: parent
        anchors.margins: 26
        studyTabs: LessonStudyTabsDesktopScreen { page: view.page }
    }
}
)",
                           {{"page", QVariant::fromValue(&page)}}, size);
}

TEST_F(LessonScreens, TheStudyTabsFollowThePlayerAndANoteSeeksIt) {
    ASSERT_NE(open(101), nullptr);
    const auto& files = page->study()->attachments()->rows();
    // An ASSERT, because the next lines read the first row.
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].kind, u8("PDF"));
    EXPECT_EQ(files[0].size, u8("۲۴۲ کیلوبایت"));
    show(PlayerStatus::playing, 65);
    // The moment a note would carry follows the player: 65 seconds is one minute and five.
    EXPECT_EQ(page->momentText(), u8("۰۱:۰۵"));
    takeCalls();
    page->seek(120);
    // A seek asked of the page reaches the player in seconds, unchanged.
    EXPECT_EQ(takeCalls(), QStringList{"seek 120"});

    QQuickItem* view = withStudyTabs(harness, *page, {1380, 1100});
    ASSERT_NE(view, nullptr);
    harness.settle();
    QQuickItem* tabs = findItem(view, u8("studyTabs"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisible());
    // The chosen tab is kept by the page and not by the view, so it can be set from here and the
    // view follows.
    page->setStudyTab(feature::learn::StudyPanel::attachmentsTab);
    harness.settle();
    harness.shoot(u8("player-study"), {1380}, 1100);
}

TEST_F(LessonScreens, TheWatermarkNeverCoversTheLessonChip) {
    ASSERT_NE(open(102), nullptr);
    QQuickItem* chip = find("lessonChip");
    QQuickItem* mark = find("watermarkText");
    ASSERT_TRUE(chip && mark);
    ASSERT_TRUE(chip->isVisible() && mark->isVisible());
    // The chip and the mark have different parents, so their rectangles can be compared only in
    // scene coordinates.
    const auto onScene = [](QQuickItem* i) {
        return i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    };
    // Steps through the nine positions by setting the slot on the mark's parent, so the result
    // does not depend on where the mark stood at first.
    for (int slot = 0; slot < 9; ++slot) {
        mark->parentItem()->setProperty("slot", slot);
        harness.settle();
        EXPECT_FALSE(onScene(mark).intersects(onScene(chip))) << "slot " << slot;
    }
}

// The screens draw without shaders: the stage's corners show the page, not the video.
TEST_F(LessonScreens, TheVideoKeepsTheStagesRoundedCorners) {
    ASSERT_NE(open(102), nullptr);
    QQuickItem* stage = find("stage");
    ASSERT_NE(stage, nullptr);
    const QImage shot = harness.grab();
    // The grabbed image is measured in device pixels and the items in logical ones. At a ratio of
    // 2, the scene point (10, 10) is pixel (20, 20).
    const qreal dpr = shot.devicePixelRatio();
    const QRectF box = stage->mapRectToScene(QRectF(0, 0, stage->width(), stage->height()));
    const auto at = [&](QPointF p) { return shot.pixelColor((p * dpr).toPoint()); };
    // The empty page under the title row.
    const QColor page = at({box.center().x(), shot.height() / dpr - 2});
    // Two units in from each corner of the box, which is still outside the rounded edge, so the
    // page's colour must be seen there.
    const QPointF in(2, 2);
    for (const QPointF corner :
         {box.topLeft() + in, box.topRight() + QPointF(-in.x(), in.y()),
          box.bottomLeft() + QPointF(in.x(), -in.y()), box.bottomRight() - in}) {
        const QColor seen = at(corner);
        // Adds the differences of the three channels. A total of 24, such as 8 in each, leaves
        // room for blended edge pixels but not for the video's own colour.
        EXPECT_LE(std::abs(seen.red() - page.red()) + std::abs(seen.green() - page.green()) +
                      std::abs(seen.blue() - page.blue()),
                  24)
            << corner.x() << "," << corner.y() << " is " << seen.name().toStdString();
    }
    // Without this, a stage that drew nothing would pass the corner checks.
    EXPECT_NE(at(box.center()), page);
}

TEST_F(LessonScreens, AQuestionIsReachedAtTheFootOfThePageAndSentFromTheKeyboard) {
    ASSERT_NE(open(101), nullptr);
    ASSERT_NE(withStudyTabs(harness, *page, {1380, 868}), nullptr);
    page->setStudyTab(feature::learn::StudyPanel::questionsTab);
    harness.settle();
    QQuickItem* scroll = find("mainScroll");
    // Scrolls to the very end: the content's height less the visible height is the largest offset.
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    harness.settle();
    QQuickItem* composer = find("questionComposer");
    QQuickItem* save = findItem(composer, "composerSave");
    const QRectF shown = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
    // Compares bottom edges on the scene: the send button must end inside the scroll area's
    // visible part.
    EXPECT_LE(save->mapRectToScene(QRectF(0, 0, save->width(), save->height())).bottom(),
              shown.bottom())
        << "the send row is in reach";

    QQuickItem* input = findItem(composer, "input");
    composer->setProperty("text", u8("سنسور را به کدام پایه بزنم؟"));
    input->forceActiveFocus(Qt::MouseFocusReason);
    // Sent through the window, unlike `press`, so that the real focus chain decides where Tab
    // leads.
    QTest::keyClick(&harness.window(), Qt::Key_Tab);
    harness.settle();
    QQuickItem* focused = harness.window().activeFocusItem();
    // Focus may land on the button itself or on an item inside it, so both are accepted.
    EXPECT_TRUE(focused == save || save->isAncestorOf(focused))
        << "Tab leaves the field for its button";
    // A multi-line field could take Tab as a character; the text must not contain one.
    EXPECT_FALSE(input->property("text").toString().contains('\t'));
    QTest::keyClick(&harness.window(), Qt::Key_Return);
    // The proof is the request arriving at the service, which comes some time after the key.
    EXPECT_TRUE(spinUntil(
        [&] { return !service->requestsTo("POST", "/api/v1/lessons/101/questions").isEmpty(); }));
}

TEST_F(LessonScreens, ATimedNotesButtonsEditAndDeleteWithoutSeeking) {
    ASSERT_NE(open(101), nullptr);
    // The window is tall enough for the notes to be clicked without scrolling first.
    ASSERT_NE(withStudyTabs(harness, *page, {1380, 1400}), nullptr);
    page->setStudyTab(feature::learn::StudyPanel::notesTab);
    // The notes come from the service, so the first row appears some time after the tab is chosen.
    ASSERT_TRUE(spinUntil([&] { return find("note0") != nullptr; }));
    harness.settle();
    takeCalls();
    // Clicks the item's centre through the window, so the item on top gets the press. That matters
    // here, because the buttons lie on a note that seeks when it is clicked.
    const auto click = [&](QQuickItem* item) {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at.toPoint());
        harness.settle();
    };
    QQuickItem* note = find("note0"); // at ۰۱:۰۵
    click(findItem(note, "editNote"));
    EXPECT_TRUE(note->property("editing").toBool());
    EXPECT_EQ(takeCalls(), QStringList{}) << "no seek";
    click(findItem(note, "composerSave"));
    // Saving without a change still sends the edit, for the id of the first note.
    EXPECT_TRUE(spinUntil(
        [&] { return !service->requestsTo("PATCH", "/api/v1/lessons/101/notes/7101").isEmpty(); }));
    // Looked up anew, since saving the first note may have rebuilt the rows.
    click(findItem(find("note1"), "deleteNote")); // at ۱:۰۵:۰۹
    EXPECT_TRUE(spinUntil([&] {
        return !service->requestsTo("DELETE", "/api/v1/lessons/101/notes/7102").isEmpty();
    }));
    EXPECT_EQ(takeCalls(), QStringList{});
}

TEST_F(LessonScreens, NextLessonKeyPassesOnWhenTheNextLessonIsLocked) {
    // 106 follows 105 but may not be played.
    ASSERT_NE(open(105), nullptr);
    // A refused N is also not taken, so the key goes on to the window, unlike from lesson 102,
    // where the next lesson is open.
    EXPECT_FALSE(press(Qt::Key_N));
}

TEST_F(LessonScreens, CaptionsNoticeLastsFromTheLastPress) {
    ASSERT_NE(open(102), nullptr);
    QQuickItem* notice = find("stageNotice");
    EXPECT_TRUE(press(Qt::Key_C));
    // The second press comes at about 1000 ms and the check at 2200, with at most 400 ms more to
    // vanish. So the notice must last over 1200 ms but not much over 1600 from the latest press.
    // Timed from the first press, it would be gone by the check.
    QTest::qWait(1000);
    EXPECT_TRUE(press(Qt::Key_C));
    QTest::qWait(1200);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(spinUntil([&] { return !notice->isVisible(); }, 400));
}

// The controls alone, on a 10-minute lesson.
class ControlOverlay : public zuvo::testing::ScreenTest {
protected:
    // Loads the controls by themselves, with no page, player or service. Values go in as
    // properties and results come out as signals.
    ControlOverlay() : ScreenTest({&feature::learn::registerQmlModule}) {}
    QQuickItem* load(QVariantMap props = {}) {
        // The given properties replace defaults of the same name, so a test lists just what it
        // changes.
        QVariantMap all{{"durationSeconds", 600.0}, {"positionSeconds", 0.0}};
        all.insert(props);
        QQuickItem* bar = harness.loadQml("import QtQuick\nimport Zuvo.Feature.Learn\n"
                                          "PlayerControlOverlay {}\n",
                                          all, {800, 0});
        harness.settle();
        return bar;
    }
    // The scrub bar's point at `f` of its width (past the ends for f outside 0..1).
    QPoint at(double f) {
        // x grows to the right on the scene, so 1.3 lies right of the bar and -0.3 left of it. The
        // bar's time runs left to right although the layout is right to left.
        QQuickItem* bar = findItem(harness.item(), "scrubBar");
        return bar->mapToScene({bar->width() * f, bar->height() / 2}).toPoint();
    }
    // Finds any named part of the controls, so it serves for the buttons as well as the menus.
    QQuickItem* menu(const char* name) { return findItem(harness.item(), u8(name)); }
    // A menu's options as "label" or "label ✓" for the ticked one.
    QStringList options(const char* name) {
        // Pairs labels with values by index. Differing lengths are reported as a failure, and the
        // shorter one bounds the loop so it never reads past an end.
        QQuickItem* chip = menu(name);
        const QStringList labels = chip->property("labels").toStringList();
        const auto values = qvariant_cast<QList<double>>(chip->property("values"));
        EXPECT_EQ(labels.size(), values.size()) << name;
        QStringList out;
        for (qsizetype i = 0; i < std::min(labels.size(), values.size()); ++i) {
            out << labels[i] + (values[i] == chip->property("current").toDouble() ? " ✓" : "");
        }
        return out;
    }
};

TEST_F(ControlOverlay, ScrubbingSeeksOnlyOnRelease) {
    QQuickItem* bar = load();
    // The signal is declared in QML and has no C++ member to point to, so the spy takes its text
    // signature.
    QSignalSpy seeks(bar, SIGNAL(seek(double)));
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, at(0.5));
    EXPECT_EQ(seeks.count(), 0);
    // While pressed, the shown time previews the target: half of 600 is 300. The margin of 1
    // second covers rounding the point to whole pixels.
    EXPECT_NEAR(bar->property("shownSeconds").toDouble(), 300, 1);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, at(0.5));
    ASSERT_EQ(seeks.count(), 1);
    EXPECT_NEAR(seeks.takeFirst().first().toDouble(), 300, 1);

    // Dragged past either end: the end, or the start.
    for (const double past : {1.3, -0.3}) {
        QTest::mousePress(&harness.window(), Qt::LeftButton, {}, at(0.5));
        QTest::mouseMove(&harness.window(), at(past));
        QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, at(past));
        ASSERT_EQ(seeks.count(), 1);
        // Exact values can be compared here because a position past an end is held to that end.
        EXPECT_EQ(seeks.takeFirst().first().toDouble(), past > 1 ? 600.0 : 0.0);
    }
    // -1 is the resting value, meaning no scrub is under way; the release has to restore it.
    EXPECT_EQ(bar->property("scrubSeconds").toDouble(), -1);
}

TEST_F(ControlOverlay, BeforeTheDurationIsKnownTheBarIsInert) {
    QQuickItem* bar = load({{"durationSeconds", 0.0}, {"positionSeconds", 12.0}});
    QSignalSpy seeks(bar, SIGNAL(seek(double)));
    // A position of 12 over a length of 0 has no place on the bar, so the thumb stays at the
    // start.
    EXPECT_EQ(findItem(bar, "scrubThumb")->x(), 0);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at(0.7));
    EXPECT_EQ(seeks.count(), 0);
}

TEST_F(ControlOverlay, OpenMenusAreCountedAndReportedOnlyAtTheEdges) {
    QQuickItem* bar = load();
    QSignalSpy reports(bar, SIGNAL(menuOpenChanged(bool)));
    // A function declared in QML takes its arguments as QVariant, hence the double wrapping.
    auto changed = [&](bool open) {
        QMetaObject::invokeMethod(bar, "menuChanged", Q_ARG(QVariant, QVariant(open)));
    };
    // A close with no open must not take the count below zero. At -1 the next open would only
    // bring it to 0 and would not be reported.
    changed(false); // no matching open
    EXPECT_EQ(reports.count(), 0);
    changed(true);
    changed(true);
    changed(false);
    // The count goes 1, 2, 1, and just the first step leaves zero, so there is one report, of
    // open. The last close brings it back to zero and gives the second report.
    ASSERT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.takeFirst().first().toBool());
    changed(false);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_FALSE(reports.takeFirst().first().toBool());
}

TEST_F(ControlOverlay, MenusFollowWhatThePlayerReports) {
    load({{"rate", 0.5}, {"quality", 0}, {"hasPrevious", false}});
    // The face shows the player's rate even when it is not among the options; 0.5 is then shown
    // but ticks nothing. The text starts with a left-to-right mark, which keeps the number and the
    // sign in order.
    EXPECT_EQ(findItem(menu("speedMenu"), "face")->property("text").toString(), u8("\u200E۰٫۵×"));
    EXPECT_EQ(options("speedMenu"),
              (QStringList{u8("۰٫۷۵×"), u8("۱×"), u8("۱٫۲۵×"), u8("۱٫۵×"), u8("۱٫۷۵×"), u8("۲×")}));
    // No playback session (a local copy): automatic only.
    EXPECT_EQ(options("qualityMenu"), QStringList{u8("خودکار ✓")});
    EXPECT_FALSE(menu("previousButton")->property("tappable").toBool());
    EXPECT_EQ(menu("previousButton")->property("semanticLabel").toString(), u8("درس قبلی"));

    load({{"rate", 1.25},
          {"quality", 360},
          {"renditions", QVariant::fromValue(QList<int>{720, 360})},
          {"fullscreen", true}});
    // The filter proves both that 1.25 is ticked and that no other speed is.
    EXPECT_EQ(options("speedMenu").filter(u8("✓")), QStringList{u8("۱٫۲۵× ✓")});
    // The automatic choice is put before the session's renditions, which keep their given order.
    EXPECT_EQ(options("qualityMenu"), (QStringList{u8("خودکار"), u8("۷۲۰p"), u8("۳۶۰p ✓")}));
    EXPECT_EQ(menu("fullscreenButton")->property("semanticLabel").toString(),
              u8("خروج از تمام\u200Cصفحه"));
}

// Right to left a menu opens above its chip from the chip's start (right) edge, and each
// option has its tick at the start edge, before the label.
TEST_F(ControlOverlay, MenusOpenMirrored) {
    // The strip along the bottom of a stage, with room around it for the menus.
    harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Learn
Item {
    PlayerControlOverlay {
        x: 300
        width: 800
        anchors.bottom: parent.bottom
        durationSeconds: 600
        rate: 1.25
        quality: 360
        renditions: [720, 360]
    }
}
)",
                    {}, {1100, 450});
    harness.settle();
    for (const char* name : {"speedMenu", "qualityMenu"}) {
        QQuickItem* chip = menu(name);
        // A popup is not a visual item itself, so it is found as a plain QObject under the chip.
        auto* popup = chip->findChild<QObject*>(u8("menu"));
        ASSERT_NE(popup, nullptr) << name;
        harness.click(chip);
        ASSERT_TRUE(popup->property("opened").toBool()) << name;
        // The popup's background is the item that is drawn, so its rectangle is the one to compare
        // with the chip.
        auto* box = qvariant_cast<QQuickItem*>(popup->property("background"));
        ASSERT_NE(box, nullptr) << name;
        const QRectF drawn = box->mapRectToScene(box->boundingRect());
        const QRectF face = chip->mapRectToScene(chip->boundingRect());
        EXPECT_NEAR(drawn.right(), face.right(), 1) << name;
        EXPECT_NEAR(drawn.bottom(), face.top(), 1) << name;

        int ticked = 0;
        const int count = popup->property("count").toInt();
        // Six speeds; for quality, the automatic choice and the two renditions given above.
        EXPECT_EQ(count, std::string(name) == "speedMenu" ? 6 : 3);
        for (int i = 0; i < count; ++i) {
            QQuickItem* option = nullptr;
            // `itemAt` is a method of the QML menu, so it is called by name and its result comes
            // back through the return argument.
            QMetaObject::invokeMethod(popup, "itemAt", Q_RETURN_ARG(QQuickItem*, option),
                                      Q_ARG(int, i));
            ASSERT_NE(option, nullptr) << name << " " << i;
            auto* row = qvariant_cast<QQuickItem*>(option->property("contentItem"));
            ASSERT_NE(row, nullptr);
            const QList<QQuickItem*> parts = row->childItems();
            // The check relies on each option holding exactly the tick and then the label; a third
            // child or another order would mix up the two rectangles below.
            ASSERT_EQ(parts.size(), 2);
            const QRectF tick = parts[0]->mapRectToScene(parts[0]->boundingRect());
            const QRectF label = parts[1]->mapRectToScene(parts[1]->boundingRect());
            const QRectF whole = option->mapRectToScene(option->boundingRect());
            EXPECT_GE(tick.left(), label.right()) << name << " " << i;
            // The tick sits against the option's right padding, which is the start side here.
            EXPECT_NEAR(tick.right(), whole.right() - option->property("rightPadding").toDouble(),
                        1)
                << name << " " << i;
            // The tick is judged by opacity and not by visibility, since the item is measured in
            // the unticked options as well.
            ticked += parts[0]->opacity() > 0 ? 1 : 0;
        }
        EXPECT_EQ(ticked, 1) << name;
        // Closed before the next round, so an open menu cannot take the click meant for the other
        // chip.
        QMetaObject::invokeMethod(popup, "close");
        harness.settle();
    }
}

TEST_F(LessonScreens, StageLayersFollowThePlayback) {
    ASSERT_NE(open(102), nullptr);
    QQuickItem* disc = find("idleDisc");
    show(PlayerStatus::ended, 600);
    // When the lesson ends the next-lesson card takes the place of the idle disc, and its
    // countdown starts at five seconds.
    QQuickItem* card = find("nextCard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(disc->isVisible());
    EXPECT_EQ(findItem(card, "countdownLabel")->property("text").toString(),
              u8("پخش خودکار تا ۵ ثانیه دیگر"));
    QMetaObject::invokeMethod(card, "cancel");
    harness.settle();
    // Cancelling removes the card altogether, so it is looked up again; the old pointer must not
    // be used after this.
    EXPECT_EQ(find("nextCard"), nullptr);
    EXPECT_TRUE(disc->isVisible());

    // A click on the paused video plays it and gives the surface the keys.
    show(PlayerStatus::paused, 30);
    takeCalls();
    // A point away from the middle of the surface, clicked through the window so that whatever
    // lies on top gets the press.
    const QPointF corner = surface()->mapToScene({40, 200});
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, corner.toPoint());
    harness.settle();
    EXPECT_EQ(takeCalls(), QStringList{"play"});
    EXPECT_TRUE(surface()->hasActiveFocus());
    EXPECT_TRUE(find("stageFocusRing")->isVisible());
    EXPECT_NE(find("controls"), nullptr);

    // A failed player: the failure panel and the counter only.
    fake().current.failure = core::UnknownFailure::make();
    show(PlayerStatus::failed, 30);
    EXPECT_NE(find("stageFailure"), nullptr);
    EXPECT_FALSE(disc->isVisible());
    // The controls may be gone or just hidden; either counts as not shown.
    EXPECT_FALSE(find("controls") && find("controls")->isVisible());
    EXPECT_TRUE(find("lessonChip")->isVisible());
}

TEST_F(LessonScreens, FullscreenMovesTheStageAndKeepsTheKeys) {
    ASSERT_NE(open(102), nullptr);
    show(PlayerStatus::paused, 30);
    QQuickItem* video = surface();
    // The keys below go through the window, so they reach the surface only while it has the focus.
    video->forceActiveFocus();
    QQuickItem* content = find("stageContent");
    QQuickItem* frame = find("stageFrame");
    QQuickItem* stage = find("stage");
    ASSERT_EQ(content->parentItem(), frame);

    QTest::keyClick(&harness.window(), Qt::Key_F);
    harness.settle();
    EXPECT_TRUE(stage->property("fullscreen").toBool());
    // Fullscreen puts the stage's content directly under the window's root item, which lets it
    // cover the page around it.
    EXPECT_EQ(content->parentItem(), harness.window().contentItem());
    EXPECT_EQ(content->width(), harness.window().width());
    // The same content moved, so the surface is the same item, and it has the keys again.
    EXPECT_TRUE(video->hasActiveFocus());
    takeCalls();
    QTest::keyClick(&harness.window(), Qt::Key_Space);
    EXPECT_EQ(takeCalls(), QStringList{"play"});

    // Escape is taken in fullscreen to leave it, although the surface passes the key on when the
    // stage is in the page. The content must return to the very frame it came from, with the focus
    // kept.
    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
    EXPECT_FALSE(stage->property("fullscreen").toBool());
    EXPECT_EQ(content->parentItem(), frame);
    EXPECT_TRUE(video->hasActiveFocus());
}

TEST_F(LessonScreens, CourseAsideMarksTheLessonAndOffersItsMenu) {
    ASSERT_NE(open(102), nullptr);
    EXPECT_EQ(find("asideTitle")->property("text").toString(), u8("محتوای دوره"));
    EXPECT_EQ(find("asideCount")->property("text").toString(), u8("۶ درس"));
    EXPECT_EQ(find("asidePercent")->property("text").toString(), u8("۱۷٪"));
    // The row being played has a name of its own, in place of one built from the lesson id.
    ASSERT_NE(find("playingRow"), nullptr);

    auto menu = [&](const char* row) {
        QStringList labels;
        // `actions` is a QML list property, which C++ reads through a list reference.
        QQmlListReference actions(find(row), "actions");
        for (qsizetype i = 0; i < actions.count(); ++i) {
            labels << actions.at(i)->property("label").toString();
        }
        return labels;
    };
    EXPECT_EQ(menu("lesson-103"), (QStringList{u8("پخش"), u8("دانلود"), u8("کپی لینک")}));
    // A free preview is never downloaded; a lesson out of reach only gives its link.
    EXPECT_EQ(menu("lesson-101"), (QStringList{u8("پخش"), u8("کپی لینک")}));
    EXPECT_EQ(menu("lesson-106"), QStringList{u8("کپی لینک")});

    // Read from the page's own container, so it is the queue the page writes to.
    ui::SnackQueue& snack = *container->read(ui::snackQueueProvider);
    // Activating a lesson out of reach explains what is missing.
    QMetaObject::invokeMethod(findItem(find("lesson-106"), "lessonPressable"), "activated");
    EXPECT_EQ(snack.text(), u8("برای دسترسی، درس قبلی را کامل کنید"));

    // Emptied so that the text checked below can only come from the copy action.
    snack.clear();
    QQmlListReference playing(find("playingRow"), "actions");
    // Guards the access to the third action, which copies the link.
    ASSERT_EQ(playing.count(), 3);
    QObject* copy = playing.at(2);
    QMetaObject::invokeMethod(copy, "selected");
    // The link is built from the site's address, the course slug and the lesson id, and is checked
    // on the real clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u8("https://zuvo.example/learn/arduino-basics/102"));
    EXPECT_EQ(snack.text(), u8("لینک کپی شد"));
}

TEST_F(LessonScreens, ALessonOutsideTheCourseIsNotMarked) {
    // Lesson 999 is not in the course, so `open` is told not to wait for a session that may never
    // come.
    ASSERT_NE(open(999, 1380, false), nullptr);
    EXPECT_EQ(find("playingRow"), nullptr);
    // With no row to bring into view, the list stays at its top.
    EXPECT_EQ(find("asideList")->property("contentY").toDouble(), 0);
    // The lesson's playback answer comes before the test ends, so no request is left waiting.
    EXPECT_TRUE(spinUntil([&] {
        return !page->opening() &&
               (!page->stageFailure().isEmpty() || !page->renditions().isEmpty());
    }));
}

TEST_F(LessonScreens, WithoutOfflineDownloadsNothingOffersThem) {
    // Called before `open`, which keeps a container that already exists.
    bind(false, false);
    ASSERT_NE(open(102), nullptr);
    EXPECT_FALSE(find("downloadButton")->isVisible());
    // Play and copy link remain; with downloads on offer the same row has three actions.
    EXPECT_EQ(QQmlListReference(find("playingRow"), "actions").count(), 2);
}

TEST_F(LessonScreens, DownloadButtonOnlyForLessonsThatAreNotPreviews) {
    ASSERT_NE(open(101), nullptr);
    EXPECT_FALSE(find("downloadButton")->isVisible());
    // The second `open` replaces the page and view of the first, so the button is looked up again.
    ASSERT_NE(open(102), nullptr);
    EXPECT_TRUE(find("downloadButton")->isVisible());
    EXPECT_EQ(find("downloadButton")->width(), 264);
}

TEST_F(LessonScreens, PanelBesideOrUnderThePageByWidth) {
    ASSERT_NE(open(102), nullptr);
    struct Case {
        int width;
        bool stacked;
        double aside;
    };
    // Pairs on both sides of each limit: 1100 is the first width with the panel beside the page,
    // and 1200 the first with the wide panel. The limits apply to the view with its margins
    // outside: at a root width of 1100 the view itself is 1048 wide.
    for (const Case& c : {Case{1099, true, 0}, Case{1100, false, 280}, Case{1199, false, 280},
                          Case{1200, false, 340}}) {
        harness.window().resize(c.width, 868);
        // The root item is resized along with the window, so the layout does not depend on it
        // following by itself.
        harness.item()->setWidth(c.width);
        harness.settle();
        QQuickItem* aside = find("asideSlot");
        QQuickItem* stage = find("stage");
        EXPECT_EQ(harness.item()->property("stacked").toBool(), c.stacked) << c.width;
        if (c.stacked) {
            // Stacked, the panel takes the stage's full width and starts below its bottom edge, so
            // the expected width in the table is not used.
            EXPECT_EQ(aside->width(), stage->width()) << c.width;
            EXPECT_GT(aside->mapToScene({0, 0}).y(), stage->mapToScene({0, stage->height()}).y());
        } else {
            EXPECT_EQ(aside->width(), c.aside) << c.width;
        }
    }
}

TEST(CourseAside, ProgressIsClampedForTheBarAndTheText) {
    zuvo::testing::ScreenHarness harness({&feature::learn::registerQmlModule});
    // 1.3 must give 100 percent and a full bar, not 130; 0.4 passes through unchanged.
    for (const auto& [progress, text] : {std::pair{1.3, "۱۰۰٪"}, std::pair{0.4, "۴۰٪"}}) {
        QQuickItem* aside = harness.loadQml(
            "import QtQuick\nimport Zuvo.Feature.Learn\nCourseContentAside { width: 340 }\n",
            {{"progress", progress}, {"total", 6}}, {340, 0});
        ASSERT_NE(aside, nullptr);
        EXPECT_EQ(findItem(aside, "asidePercent")->property("text").toString(), u8(text));
        EXPECT_EQ(findItem(aside, "asideProgressBar")->property("fraction").toDouble(),
                  std::min(1.0, progress));
    }
    // With no progress given the whole progress part is hidden, and loading must not raise any QML
    // warnings either.
    QQuickItem* none = harness.loadQml(
        "import QtQuick\nimport Zuvo.Feature.Learn\nCourseContentAside { width: 340 }\n", {},
        {340, 0});
    EXPECT_FALSE(findItem(none, "asideProgress")->isVisible());
    EXPECT_EQ(harness.takeWarnings(), QStringList{});
}

TEST_F(LessonScreens, PicturesWithTheRealPlayer) {
    // Has to come before `open`, which would otherwise bind the fake player.
    bind(true);
    ASSERT_NE(open(102), nullptr);
    // Asks the video item whether it holds a frame. The player's own state has a similar flag, but
    // the picture needs the item to have received one.
    auto frameShown = [&] {
        QQuickItem* loader = find("videoLoader");
        QQuickItem* video = loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
        return video && video->property("hasFrame").toBool();
    };
    // Half a second of slack, because a seek may land beside the asked time. Paused, so that the
    // picture stays still while it is taken.
    auto at = [&](double seconds) {
        const player::PlayerState s = page->playerState();
        return s.status == PlayerStatus::paused && std::abs(s.positionSeconds() - seconds) < 0.5 &&
               s.hasFrame;
    };
    // Allows 20 seconds for opening the stream and the first frame, and prints the page's failure
    // text if it does not come.
    ASSERT_TRUE(spinUntil([&] { return at(0) && frameShown(); }, 20000))
        << page->stageFailure().toStdString();
    // Straight to the player: a seek through the page would report a heartbeat.
    auto seek = page->controller()->player().seek(4s);
    zuvo::testing::waitFor(std::move(seek));
    ASSERT_TRUE(spinUntil([&] { return at(4); }, 10000));
    QTest::qWait(300); // the worker paints the new frame
    harness.settle();

    // The chip counts lessons over the course, and the title uses the same number.
    EXPECT_EQ(find("lessonChipLabel")->property("text").toString(), u8("درس ۲ / ۶"));
    EXPECT_EQ(find("chapterLine")->property("text").toString(), u8("فصل ۱ — شروع کار"));
    EXPECT_EQ(find("lessonTitle")->property("text").toString(),
              u8("درس ۲ — نصب محیط برنامه\u200Cنویسی"));
    EXPECT_TRUE(find("idleDisc")->isVisible());
    // The pointer away from the stage, and the frame painted anew at each size.
    auto shoot = [&](const char* name, int width, int height = 868) {
        // Window and root item get the same size before each picture, then the pause gives the
        // player time to paint at that size.
        harness.window().resize(width, height);
        harness.item()->setSize(QSizeF(width, height));
        QTest::mouseMove(&harness.window(), {width - 2, height - 2});
        QTest::qWait(400);
        harness.shoot(u8(name), {width}, height);
    };
    // 1099 is just under the limit for the stacked layout, so the picture is taller to make room
    // for the panel below the stage.
    shoot("player", 1099, 1100);
    shoot("player", 1380);

    // Focus is put on the surface before the readout is checked and the controls are pictured.
    find("playerSurface")->forceActiveFocus();
    harness.settle();
    // Four seconds of a 20-second video, with a left-to-right mark in front so that position and
    // length keep their order.
    EXPECT_EQ(findItem(find("readout"), "ltrLabel")->property("text").toString(),
              u8("\u200E۰۰:۰۴ / ۰۰:۲۰"));
    shoot("player-controls", 1380);

    QTest::keyClick(&harness.window(), Qt::Key_F);
    harness.settle();
    shoot("player-fullscreen", 1380);
    // Leaves fullscreen, so the stage's content is back in its frame before the teardown unloads
    // the view.
    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
}

TEST_F(LessonScreens, FailureAndNextLessonPictures) {
    ASSERT_NE(open(102), nullptr);
    // A specific failure has to give its own message, here that playback is not possible on this
    // device.
    fake().current.failure = core::PlaybackUnavailable::make();
    show(PlayerStatus::failed, 4, 20);
    EXPECT_EQ(findItem(find("stageFailure"), "failureMessage")->property("text").toString(),
              u8("پخش این درس روی این دستگاه ممکن نیست"));
    harness.shoot(u8("player-failure"));

    // The failure stays in the fake's state from one `show` to the next, so it is cleared before
    // the ended state is shown.
    fake().current.failure.reset();
    show(PlayerStatus::ended, 20, 20);
    harness.shoot(u8("player-next"));
}

} // namespace
