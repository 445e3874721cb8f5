// The harness runs a QGuiApplication: QTest's mouse helpers must not assume widgets.
#undef QT_WIDGETS_LIB
#include "zuvo_core/src/fa.h"
#include "zuvo_feature_dashboard/src/dashboard_page.h"
#include "zuvo_feature_dashboard/src/register.h"
#include "zuvo_feature_dashboard/src/workshop_page.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/first_frame.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

zuvo::core::ZuvoDeepLink siteLinks() {
    return zuvo::core::ZuvoDeepLink(QStringLiteral("zuvo.example"));
}

using namespace zuvo::feature::dashboard;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;
namespace domain = zuvo::domain;
namespace core = zuvo::core;

using zuvo::testing::u8;

// The harness's clock: 2025-03-20 10:00 in Tehran.
QDateTime harnessNow() {
    // The zone is named rather than taken from the machine, so ages and times built on this moment
    // do not shift with the computer running the tests.
    return QDateTime(QDate(2025, 3, 20), QTime(10, 0), QTimeZone("Asia/Tehran"));
}

// The signed-in learner's data that most tests build on. The expected texts and paths repeat its
// values by hand, so a change here has to be carried into them. Written with a parenthesis,
// u8(...) is the helper imported above, not the literal prefix.
domain::HomeSummary demoSummary() {
    domain::HomeSummary s;
    // 45 comes back as the ring's percentage, and 203 ends the path the resume button pushes,
    // /learn/soldering-repair/203.
    s.continueLearning = domain::ContinueLearning{"soldering-repair",
                                                  u8("تعمیر برد و لحیم‌کاری"),
                                                  std::nullopt,
                                                  45,
                                                  203,
                                                  u8("تعویض خازن‌های برد")};
    s.dailyGoal = {18, 30, 1, false, 60};
    s.streak = {4, 9, true, {true, true, true, true, false, false, false}};
    s.upcomingWorkshop = domain::UpcomingWorkshop{
        12, u8("کارگاه زنده: عیب‌یابی منبع تغذیه"),
        QDateTime::fromString("2026-12-24T14:30:00Z", Qt::ISODate), false};
    s.stats = {3, 46, 2, 250000};
    // The three entries differ in their figures on purpose of coverage: a zero, a pair with the
    // second one higher, and a single one.
    s.recommended = {{21, "robotics-intro", u8("مقدمات رباتیک"), 0, std::nullopt, 12, u8("new"),
                      std::nullopt, u8("برای شروع")},
                     {22, "pcb-design", u8("طراحی مدار چاپی با KiCad"), 2250000, 2900000, 24,
                      u8("discount"), std::nullopt, u8("قدم بعدی")},
                     {23, "iot-esp32", u8("اینترنت اشیا با ESP32"), 2890000, std::nullopt, 30,
                      u8("bestseller"), std::nullopt, u8("پرفروش این ماه")}};
    // One course part-way, one finished and one not begun.
    s.enrolled = {{"soldering-repair", u8("تعمیر برد و لحیم‌کاری"), 45, false},
                  {"arduino-basics", u8("آموزش مقدماتی آردوینو"), 100, true},
                  {"power-supply", u8("منبع تغذیه سوئیچینگ"), 0, false}};
    // Ids run from 101 to 112, while the last figure falls by 700 a step, from 11300 to 3600, so
    // the entries stay in descending order and above zero.
    for (int i = 1; i <= 12; ++i) {
        s.popular.append({100 + i, QString("course-%1").arg(i),
                          u8("دورهٔ محبوب شمارهٔ ") + core::Fa::digits(i), std::nullopt,
                          12000 - i * 700});
    }
    // The first item alone carries a second, higher figure, so both the filled and the empty
    // optional are laid out.
    for (int i = 1; i <= 5; ++i) {
        s.shop.append({40 + i, QString("SKU-%1").arg(i), u8("قطعهٔ فروشگاه ") + core::Fa::digits(i),
                       std::nullopt, 890000,
                       i == 1 ? std::optional<qint64>(990000) : std::nullopt});
    }
    s.blog = {{"video-soldering", u8("ویدیو: لحیم‌کاری SMD بدون ترس"),
               QString("https://cdn.invalid/blog/1.jpg"), 9, true},
              {"ten-projects", u8("۱۰ پروژه آردوینو برای شروع"), std::nullopt, 7, false},
              {"multimeter", u8("کار با مولتی‌متر"), std::nullopt, 5, false}};
    // Activity times are counted back from the harness's clock, not the real one, so that their
    // relative wording stays the same on any day.
    const QDateTime now = harnessNow();
    s.activity = {{"check_circle", "success",
                   u8("درس «تعویض خازن‌ها» را تمام کردید"),
                   now.addSecs(-7200)},
                  {"quiz", "info", u8("آزمون فصل دوم را گذراندید"), now.addDays(-1)},
                  {"workspace_premium", "warning", u8("گواهی آردوینو صادر شد"), now.addDays(-3)},
                  {"shopping_bag", "primary", u8("سفارش ZV-1001 ثبت شد"), now.addDays(-6)}};
    return s;
}

domain::StreakDetail demoStreak() {
    domain::StreakDetail d;
    d.currentDays = 4;
    // Days 0 to 3 carry the first flag, which agrees with the 4 current days. Day 4 has 8 minutes
    // and the second flag, and is the one LoadedDashboard expects to be drawn as partial. Days 5
    // and 6 have no minutes and carry the third flag.
    d.week = {{0, 25, 1, true, false, false}, {1, 30, 1, true, false, false},
              {2, 22, 1, true, false, false}, {3, 31, 2, true, false, false},
              {4, 8, 0, false, true, false},  {5, 0, 0, false, false, true},
              {6, 0, 0, false, false, true}};
    return d;
}

domain::BadgeBoard demoBoard() {
    // Takes plain C strings to keep the table below short. The title alone goes through the UTF-8
    // helper, because it holds Persian text while the others are ASCII.
    const auto badge = [](const char* key, const char* title, const char* icon, const char* tint,
                          bool earned, bool available, int target, int progress) {
        domain::AchievementBadge b;
        b.key = key;
        b.title = u8(title);
        b.icon = icon;
        b.tint = tint;
        b.earned = earned;
        b.available = available;
        b.target = target;
        b.progress = progress;
        return b;
    };
    domain::BadgeBoard board;
    // Four earned badges, two available ones still in progress, and a last one that is neither
    // earned nor available.
    board.badges = {
        badge("first", "اولین قدم", "flag", "primary", true, true, 1, 1),
        badge("streak3", "سه روز پیاپی", "local_fire_department", "warning", true, true, 3, 3),
        badge("quiz", "آزمون اول", "quiz", "info", true, true, 1, 1),
        badge("cert", "اولین گواهی", "workspace_premium", "success", true, true, 1, 1),
        badge("streak7", "هفت روز پیاپی", "whatshot", "warning", false, true, 7, 4),
        badge("five", "پنج دوره", "school", "info", false, true, 5, 2),
        badge("master", "استاد آزمون", "emoji_events", "neutral", false, false, 5, 0)};
    // Written by hand, not counted from the list: adding or earning a badge above means changing
    // these two as well as the expected "4 of 7".
    board.earnedCount = 4;
    board.total = 7;
    return board;
}

// The id, the placement "home" and the target address are what the banner test expects to get back
// in the view's signals.
domain::CampaignBanner demoBanner() {
    return {1,
            "home",
            u8("جشنوارهٔ زمستانه"),
            u8("۳۰٪ تخفیف دورهٔ مقدمات رباتیک"),
            QString("zuvo://courses/robotics-intro"),
            std::nullopt};
}

// A finished load: the null pointer means no failure. OtherStates fills the same place with an
// expired session.
HomeState loaded(domain::HomeSummary s) {
    return {std::move(s), false, nullptr};
}

// Builds a page object, lays a QML view over it and reads the outcome back by object name. shown_
// has to be set by pageOf(), directly or through dashboard(), before show() may be called. Use
// show() to see one view change its content; dashboard() makes a new page and a new view.
class DashboardScreens : public ScreenTest {
protected:
    DashboardScreens() : ScreenTest({&zuvo::feature::dashboard::registerQmlModule}) {}
    // The pages' host: it outlives every page, whichever goes last.
    static zuvo::testing::FakePageHost& host() {
        static zuvo::testing::FakePageHost host;
        return host;
    }
    // The host is one static object for the whole run, so records left by an earlier test would
    // spoil the exact list comparisons.
    void SetUp() override {
        host().steps.clear();
        host().opened.clear();
    }
    // A page showing `content`, without account state, kept until the engine goes.
    DashboardPage* pageOf(DashboardContent content) {
        shown_ = new DashboardPage(host());
        // The engine owns the page through Qt's parent link, and shown_ merely points at the
        // newest. An earlier page stays alive under the engine, as its view can still be bound to
        // it.
        shown_->setParent(&harness.engine());
        shown_->show(std::move(content));
        return shown_;
    }
    // The dashboard's view over `page`, wired as its screen wires it.
    QQuickItem* viewOver(DashboardPage* page, int height) {
        // The models are bound to the page's properties, so a later show() on the page reaches
        // this view without loading it again. Since page is a required property, QML needs it
        // among the initial values. The view is returned unsettled, which the first-frame test
        // depends on.
        return harness.loadQml("import QtQuick\nimport Zuvo.Feature.Dashboard\n"
                               "DashboardDesktopView {\n"
                               "    required property DashboardPage page\n"
                               "    header: page.header\n"
                               "    recommended: page.recommended\n"
                               "    owned: page.owned\n"
                               "    popular: page.popular\n"
                               "    shop: page.shop\n"
                               "    blogRows: page.blogRows\n"
                               "    activity: page.activity\n"
                               "    badges: page.badges\n"
                               "}\n",
                               {{"page", QVariant::fromValue(page)}}, {1380, height});
    }
    // Settles before returning, so callers can read texts and sizes at once.
    QQuickItem* dashboard(DashboardContent content, int height = 868) {
        QQuickItem* item = viewOver(pageOf(std::move(content)), height);
        harness.settle();
        return item;
    }
    // The last view made moves on to `content`.
    void show(DashboardContent content) {
        // The view stays the same but items inside it may be replaced, so look an item up again
        // after this call instead of keeping its pointer.
        shown_->show(std::move(content));
        harness.settle();
    }
    DashboardPage* shown_ = nullptr;
    // No page object is involved here: the detail is passed in as a value, and showing another one
    // means loading another view.
    QQuickItem* workshop(const WorkshopDetail& detail) {
        QQuickItem* item =
            harness.loadQml("import QtQuick\nimport Zuvo.Feature.Dashboard\nWorkshopView {}\n",
                            {{"detail", QVariant::fromValue(detail)}});
        harness.settle();
        return item;
    }
    QString text(const char* name) {
        QQuickItem* item = findItem(harness.item(), u8(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // False both for an item that does not exist and for one that is hidden, itself or through a
    // parent. Tests that need it to be absent compare findItem() with nullptr instead.
    bool shown(const char* name) {
        QQuickItem* item = findItem(harness.item(), u8(name));
        return item && item->isVisible();
    }
};

TEST_F(DashboardScreens, LoadedDashboard) {
    const auto view = dashboardContent(loaded(demoSummary()), demoStreak(), demoBoard(),
                                       demoBanner(), siteLinks());
    QQuickItem* page = dashboard(view);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text("continueSecond"), u8("درس تعویض خازن‌های برد"));
    EXPECT_EQ(text("ringPercent"), u8("۴۵٪"));
    EXPECT_EQ(text("goalMinutes"), u8("۱۸ از ۳۰ دقیقه"));
    // The workshop starts at 14:30 UTC; Tehran is three and a half hours ahead, which gives
    // Thursday 18:00.
    EXPECT_EQ(text("workshopWhen"), u8("پنجشنبه ۱۸:۰۰"));
    EXPECT_EQ(text("badgeCount"), u8("۴ از ۷"));
    // The newest activity lies 7200 seconds before the harness's clock, hence two hours ago.
    EXPECT_EQ(text("activityWhen"), u8("۲ ساعت پیش"));
    // The chevron is there because the demo banner has a target; the banner test covers one
    // without.
    EXPECT_TRUE(shown("bannerChevron"));
    EXPECT_EQ(findItem(page, "streak-day-4")->property("segment"), "partial");
    harness.shoot(u8("dashboard"), {1380, 1099}, 0);
}

// The workshop's live dot pulses only while its card is in view and the window shows.
TEST_F(DashboardScreens, TheLiveDotRestsOutOfViewAndWhileTheWindowIsHidden) {
    // Motion has to be on here, since the end of this test shows that reduced motion alone stops
    // the pulse.
    harness.setReducedMotion(false);
    QQuickItem* page = dashboard(dashboardContent(loaded(demoSummary()), demoStreak(), demoBoard(),
                                                  demoBanner(), siteLinks()));
    ASSERT_NE(page, nullptr);
    QQuickItem* dot = findItem(page, "workshopPulse");
    QQuickItem* scroller = findItem(page, "dashboardScroller");
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(scroller, nullptr);
    const auto pulse = [dot] { return dot->property("pulse").toDouble(); };
    // The pulse steps on the wall clock, 25 times a second.
    const auto pulses = [&] {
        const double before = pulse();
        // At 25 steps a second a step takes 40 ms, so 150 ms leaves room for three of them and a
        // running pulse is seen to change.
        QTest::qWait(150);
        return pulse() != before;
    };
    // The starting point: unless the dot pulses now, finding it at rest later would prove nothing.
    EXPECT_TRUE(pulses());

    // Scrolled until the card is just above the view, then just below it.
    QQuickItem* card = dot;
    // Climbs from the dot to the card around it. If no parent has that name the loop ends on null,
    // which the assertion below reports.
    while (card && card->objectName() != u8("workshopOpen"))
        card = card->parentItem();
    ASSERT_NE(card, nullptr);
    // Measured in the scroller's content coordinates, the ones contentY uses, so the rectangle
    // stays valid however far the view is scrolled.
    const QRectF inPage =
        card->mapRectToItem(scroller->property("contentItem").value<QQuickItem*>(),
                            {0, 0, card->width(), card->height()});
    // Puts the top of the view 180 below the card's lower edge. Further down, bottom() - 40 brings
    // the card's last 40 back into view, and that is enough for the pulse to start again.
    scroller->setProperty("contentY", inPage.bottom() + 180);
    QCoreApplication::processEvents();
    // Read before any waiting: out of view the pulse goes back to 0 and does not just freeze at
    // its last value.
    EXPECT_EQ(pulse(), 0);
    EXPECT_FALSE(pulses());
    scroller->setProperty("contentY", inPage.bottom() - 40);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pulses());

    scroller->setProperty("contentY", 0);
    // The other edge is tested by shrinking the page instead of scrolling. With contentY at 0 and
    // a height 40 short of the card's top, the card lies wholly below the view.
    page->setHeight(inPage.top() - 40);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pulses());
    page->setHeight(868);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pulses());

    // Minimised, then hidden: at rest until the window shows again.
    using Step = void (QWindow::*)();
    // Pairs of window calls, one that takes the window away and one that brings it back. Pulsing
    // is checked after each return, so the second pair starts from a running pulse.
    const std::pair<Step, Step> awayAndBack[] = {{&QWindow::showMinimized, &QWindow::showNormal},
                                                 {&QWindow::hide, &QWindow::show}};
    for (const auto& [away, back] : awayAndBack) {
        (harness.window().*away)();
        QCoreApplication::processEvents();
        EXPECT_FALSE(pulses());
        (harness.window().*back)();
        QCoreApplication::processEvents();
        EXPECT_TRUE(pulses());
    }

    // Reduced motion still holds it at rest.
    harness.setReducedMotion(true);
    // The window shows and the card is in view at this point, so the setting is the one thing left
    // that can hold the pulse at 0.
    EXPECT_EQ(pulse(), 0);
    EXPECT_FALSE(pulses());
}

// While the window's first frame is awaited, the dashboard makes what is in view; the
// sections below come after that frame, one a frame, and end as if made at once.
TEST_F(DashboardScreens, BelowTheFoldSectionsComeOneAFrameAfterTheFirst) {
    // Given to the harness without a window, so no frame is awaited yet and the first dashboard
    // below is made in one go.
    zuvo::ui::FirstFrame& frame = harness.give(std::make_unique<zuvo::ui::FirstFrame>(nullptr));
    const auto view = dashboardContent(loaded(demoSummary()), demoStreak(), demoBoard(),
                                       demoBanner(), siteLinks());
    // The reference height of a dashboard made at once; the staged one has to end at exactly this
    // value.
    const qreal fullHeight = dashboard(view)->implicitHeight();

    frame.waitFor(&harness.window());
    // Uses viewOver() and not dashboard(), because the checks that follow need the view as it
    // stands right after creation, before it has settled. It shares the page that the first view
    // was built on.
    QQuickItem* page = viewOver(shown_, 868);
    ASSERT_NE(page, nullptr);
    const char* lower[] = {"ownedSection", "popularSection", "shopSection", "blogSection",
                           "badgeCount"};
    // Counts how many of the five names can be found, from 0 to 5. An item counts once it exists,
    // whether or not it is scrolled into view.
    const auto made = [&] {
        return int(std::count_if(std::begin(lower), std::end(lower),
                                 [&](const char* name) { return findItem(page, name); }));
    };
    EXPECT_NE(findItem(page, "recommendedSection"), nullptr);
    EXPECT_EQ(made(), 0);
    std::vector<int> perFrame;
    // The window emits this signal on the GUI thread as it prepares a frame, so an entry holds the
    // number of sections that existed by then, for example 1, 2, 3, 4, 5.
    QObject::connect(&harness.window(), &QQuickWindow::afterAnimating, page,
                     [&] { perFrame.push_back(made()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return made() == 5; }, 5000));
    harness.settle();
    // The frame's own handler runs before this one, so the first sample may already count two.
    ASSERT_FALSE(perFrame.empty());
    EXPECT_LE(perFrame.front(), 2);
    EXPECT_EQ(perFrame.back(), 5);
    // Neighbouring samples may be equal, as a frame need not add a section, but may not jump: 1,
    // 2, 2, 3 passes and 1, 3 fails.
    for (size_t i = 1; i < perFrame.size(); ++i)
        EXPECT_LE(perFrame[i] - perFrame[i - 1], 1) << "frame " << i;
    EXPECT_EQ(page->implicitHeight(), fullHeight);
    EXPECT_TRUE(frame.shown());
}

TEST_F(DashboardScreens, BannerReportsItsImpressionOncePerIdAndClicksBeforeOpening) {
    auto summary = demoSummary();
    auto view =
        dashboardContent(loaded(summary), std::nullopt, std::nullopt, demoBanner(), siteLinks());
    QQuickItem* page = dashboard(view);
    ASSERT_NE(page, nullptr);
    // The spies start after the first view has settled, so the impression of banner 1 is already
    // past and the counts begin with the next content. The signals are named as strings because a
    // QQuickItem pointer offers no C++ member for signals of the QML type.
    QSignalSpy reports(page, SIGNAL(reportBanner(QString, int, QString)));
    QSignalSpy opens(page, SIGNAL(openBanner(QString)));
    // The same banner again: no new impression; another id: one.
    show(view);
    EXPECT_EQ(reports.size(), 0);
    auto other = demoBanner();
    other.id = 2;
    show(dashboardContent(loaded(summary), std::nullopt, std::nullopt, other, siteLinks()));
    // One report for id 2. Its arguments are the event's name, the banner's id and its placement.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][0], "banner.impression");
    EXPECT_EQ(reports[0][1], 2);
    EXPECT_EQ(reports[0][2], "home");
    QQuickItem* card = findItem(page, "bannerCard");
    ASSERT_NE(card, nullptr);
    // A point 40 by 40 inside the card, turned into scene coordinates, which are what a click on
    // the window takes.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, card->mapToScene({40, 40}).toPoint());
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1][0], "banner.click");
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0][0], "zuvo://courses/robotics-intro");

    // No target: no chevron, and a click records and opens nothing.
    auto plain = demoBanner();
    plain.id = 3;
    plain.targetUrl.reset();
    show(dashboardContent(loaded(summary), std::nullopt, std::nullopt, plain, siteLinks()));
    EXPECT_FALSE(shown("bannerChevron"));
    // Fetched again, since the new content may have replaced the card the older pointer refers to.
    card = findItem(page, "bannerCard");
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, card->mapToScene({40, 40}).toPoint());
    // The three are the impression and the click of banner 2 and the impression of banner 3.
    EXPECT_EQ(reports.size(), 3); // its impression only
    EXPECT_EQ(opens.size(), 1);
}

TEST_F(DashboardScreens, OnlyTheCurrentModesPanelExistsAsTheViewMovesOn) {
    const DashboardContent loading = dashboardContent(HomeState::loadingState(), std::nullopt,
                                                      std::nullopt, std::nullopt, siteLinks());
    const DashboardContent ready = dashboardContent(loaded(demoSummary()), demoStreak(),
                                                    demoBoard(), demoBanner(), siteLinks());
    QQuickItem* page = dashboard(loading);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shown("dashboardSkeleton"));
    // Compared with nullptr, not with shown(): the other mode's panel must not exist at all, and
    // being hidden would not do.
    EXPECT_EQ(findItem(page, "dashboardLoaded"), nullptr);

    // The summary first, its banner after.
    show(dashboardContent(loaded(demoSummary()), demoStreak(), demoBoard(), std::nullopt,
                          siteLinks()));
    EXPECT_EQ(findItem(page, "dashboardSkeleton"), nullptr);
    EXPECT_EQ(text("continueSecond"), u8("درس تعویض خازن‌های برد"));
    EXPECT_EQ(findItem(page, "bannerCard"), nullptr);
    show(ready);
    EXPECT_TRUE(shown("bannerCard"));
    // Kept to compare with the height after a reload.
    const qreal loadedHeight = page->implicitHeight();
    EXPECT_GT(loadedHeight, 1500);

    // A reload shows the skeleton again, then the sections anew.
    show(loading);
    EXPECT_EQ(findItem(page, "dashboardLoaded"), nullptr);
    // Below 868, the height the view was given, so the skeleton fits without scrolling.
    EXPECT_LT(page->implicitHeight(), 868);
    show(ready);
    EXPECT_TRUE(shown("dashboardLoaded"));
    // Exactly equal: sections made anew must neither be missing nor pile up on those from before
    // the reload.
    EXPECT_EQ(page->implicitHeight(), loadedHeight);
}

TEST_F(DashboardScreens, OtherStates) {
    ASSERT_NE(dashboard(dashboardContent(HomeState::loadingState(), std::nullopt, std::nullopt,
                                         std::nullopt, siteLinks())),
              nullptr);
    EXPECT_TRUE(shown("dashboardSkeleton"));
    harness.shoot(u8("dashboard-loading"));

    // An empty summary with an expired session as its failure, which has to lead to the sign-in
    // prompt and not to a loaded dashboard.
    HomeState expired{{}, false, core::SessionExpired::make()};
    ASSERT_NE(
        dashboard(dashboardContent(expired, std::nullopt, std::nullopt, std::nullopt, siteLinks())),
        nullptr);
    EXPECT_TRUE(shown("signInPrompt"));
    EXPECT_FALSE(shown("dashboardLoaded"));
    harness.shoot(u8("dashboard-signin"));

    // No continue item while owning courses; empty lists leave their sections out.
    auto s = demoSummary();
    // The enrolled courses stay, so the hero shows its message for an owner with nothing to resume
    // and the owned section remains.
    s.continueLearning.reset();
    s.upcomingWorkshop.reset();
    s.recommended.clear();
    s.shop.clear();
    s.activity.clear();
    ASSERT_NE(dashboard(dashboardContent(loaded(s), std::nullopt, std::nullopt, std::nullopt,
                                         siteLinks())),
              nullptr);
    EXPECT_EQ(text("emptyHeroTitle"), u8("دست مریزاد!"));
    EXPECT_FALSE(shown("recommendedSection"));
    EXPECT_FALSE(shown("shopSection"));
    EXPECT_TRUE(shown("ownedSection"));
    harness.shoot(u8("dashboard-nocontinue"), {1380}, 0);
}

// Has the id, title and start of the workshop in demoSummary(). No join link is set, which is why
// the first variant below cannot be joined.
domain::Workshop demoWorkshop() {
    domain::Workshop w;
    w.id = 12;
    w.title = u8("کارگاه زنده: عیب‌یابی منبع تغذیه");
    w.description = u8("در این جلسه یک منبع تغذیهٔ سوئیچینگ خراب را ") +
                    u8("قدم‌به‌قدم عیب‌یابی می‌کنیم.");
    w.startsAt = QDateTime::fromString("2026-12-24T14:30:00Z", Qt::ISODate);
    w.durationMinutes = 90;
    w.status = domain::WorkshopStatus::scheduled;
    w.statusLabel = u8("برنامه‌ریزی‌شده");
    w.isFree = true;
    w.capacity = 200;
    // Fifteen minutes before the start; the countdown runs towards this moment and not towards the
    // start.
    w.joinOpensAt = QDateTime::fromString("2026-12-24T14:15:00Z", Qt::ISODate);
    w.course = domain::WorkshopCourseRef{5, "soldering-repair"};
    w.instructorName = u8("مهندس سارا کاظمی");
    return w;
}

TEST_F(DashboardScreens, WorkshopPage) {
    // A fixed time handed to workshopDetail(), so the countdown's text is the same in each run.
    // From 14:10:58 to 14:15:00 is 4 minutes and 2 seconds, which the join note shows as 04:02.
    const QDateTime now = QDateTime::fromString("2026-12-24T14:10:58Z", Qt::ISODate);
    ASSERT_NE(workshop(workshopDetail(WorkshopState::withWorkshop(demoWorkshop()), now)), nullptr);
    EXPECT_EQ(text("metaWhen"), u8("پنجشنبه ۳ دی ۱۴۰۵  ·  ۱۸:۰۰"));
    EXPECT_EQ(text("metaDuration"), u8("۹۰ دقیقه"));
    EXPECT_EQ(text("metaCapacity"), u8("۲۰۰ نفر ظرفیت"));
    EXPECT_EQ(text("joinNote"), u8("لینک ورود ۰۴:۰۲ دیگر باز می‌شود"));
    EXPECT_FALSE(findItem(harness.item(), "joinButton")->isEnabled());
    // The badges start at the right edge of the hero, the status badge first.
    QQuickItem* badges = findItem(harness.item(), "heroBadges");
    QQuickItem* status = findItem(badges, "statusBadge");
    QQuickItem* free = findItem(badges, "freeBadge");
    // The layout runs from right to left, so the comparison uses right edges in scene coordinates,
    // with one unit of tolerance. The free badge then has to lie to the left of the status badge.
    const qreal heroRight =
        badges->parentItem()->mapToScene({badges->parentItem()->width(), 0}).x();
    EXPECT_NEAR(status->mapToScene({status->width(), 0}).x(), heroRight, 1);
    EXPECT_LT(free->mapToScene({0, 0}).x(), status->mapToScene({0, 0}).x());
    harness.shoot(u8("workshop-countdown"));

    // The variants are fresh copies of the demo workshop, so a change made for one does not leak
    // into the next.
    auto linked = demoWorkshop();
    linked.joinUrl = QString("https://meet.example/zuvo-12");
    ASSERT_NE(workshop(workshopDetail(WorkshopState::withWorkshop(linked), now)), nullptr);
    // The clock is the same as before, so it is the link that enables the button, even with the
    // opening time still ahead.
    EXPECT_TRUE(findItem(harness.item(), "joinButton")->isEnabled());
    harness.shoot(u8("workshop-join"));

    auto cancelled = demoWorkshop();
    cancelled.status = domain::WorkshopStatus::cancelled;
    cancelled.statusLabel = u8("لغو شده");
    ASSERT_NE(workshop(workshopDetail(WorkshopState::withWorkshop(cancelled), now)), nullptr);
    EXPECT_FALSE(shown("reminderCard"));
    harness.shoot(u8("workshop-cancelled"));

    auto ended = demoWorkshop();
    ended.status = domain::WorkshopStatus::ended;
    ended.statusLabel = u8("برگزار شده");
    ended.recording = domain::WorkshopRecordingRef{101, u8("ضبط کامل جلسه"), 5};
    ASSERT_NE(workshop(workshopDetail(WorkshopState::withWorkshop(ended), now)), nullptr);
    // The note stays away because this ended workshop does have a recording.
    EXPECT_FALSE(shown("recordingNote"));
    harness.shoot(u8("workshop-recording"));

    // The workshop is kept and the failure pointer is null; the last flag alone brings up the
    // message about the reminder, so the page itself still counts as loaded.
    WorkshopState failed{demoWorkshop(), false, nullptr, false, true};
    ASSERT_NE(workshop(workshopDetail(failed, now)), nullptr);
    EXPECT_TRUE(shown("reminderFailed"));
    harness.shoot(u8("workshop-reminder-failed"));
}

// The screens hand their views' requests to their page objects.
TEST_F(DashboardScreens, TheScreensWireTheirViewsToTheirPages) {
    // Only the page object is made here. The screen loaded next builds its own view and receives
    // the page through its actions property.
    DashboardPage* page = pageOf(dashboardContent(loaded(demoSummary()), demoStreak(), demoBoard(),
                                                  demoBanner(), siteLinks()));
    ASSERT_NE(harness.loadQml("import QtQuick\nimport Zuvo.Feature.Dashboard\n"
                              "DashboardDesktopScreen {}\n",
                              {{"actions", QVariant::fromValue(page)}}),
              nullptr);
    harness.settle();
    EXPECT_EQ(text("continueSecond"), u8("درس تعویض خازن‌های برد"));
    harness.click(find("resumeButton"));
    harness.click(find("workshopOpen"));
    harness.click(find("bannerCard"));
    // The whole list is compared, so order matters and an extra navigation would fail. The
    // banner's target is recorded in opened and adds no step.
    EXPECT_EQ(host().steps,
              (QStringList{"push /learn/soldering-repair/203", "push /workshops/12"}));
    EXPECT_EQ(host().opened, QStringList{"zuvo://courses/robotics-intro"});

    // Given no content before it is loaded, so the screen shows its skeleton, and the way back has
    // to work in that state too.
    auto* workshopPage = new WorkshopPage(host());
    workshopPage->setParent(&harness.engine());
    ASSERT_NE(harness.loadQml("import QtQuick\nimport Zuvo.Feature.Dashboard\nWorkshopScreen {}\n",
                              {{"actions", QVariant::fromValue(workshopPage)}}),
              nullptr);
    harness.settle();
    EXPECT_TRUE(shown("workshopSkeleton"));
    harness.click(find("workshopBack"));
    // Looks at the last entry because steps still holds the two pushes from the dashboard above.
    EXPECT_EQ(host().steps.last(), "back /dashboard");
}

} // namespace
