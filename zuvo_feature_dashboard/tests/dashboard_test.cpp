/*
 * Exercises the dashboard from its text helpers up to the whole page, with fakes in place of the
 * repositories. The fixture builds a container around the fakes and a page over the container;
 * tests script an answer, let the event loop run, then read the page's header and lists. Call
 * counters on the fakes show what was requested, which matters as much as what is drawn. Answers
 * for the first load must be set before make, since that is where loading begins.
 */
#include "fakes.h"

#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_dashboard/src/dashboard_page.h"
#include "zuvo_feature_dashboard/src/home_copy.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace zuvo::feature::dashboard;
using namespace zuvo::testing;
using zuvo::domain::StreakDay;
namespace domain = zuvo::domain;
namespace core = zuvo::core;
namespace profile = zuvo::feature::profile;

namespace {

using zuvo::testing::u8;

// Covers where the seven segments come from and that there are exactly seven, however many days
// the input holds.
TEST(StreakWeekTest, SegmentsFromTheDetailElseTheHomeFlags) {
    using S = StreakSegment;
    // Four days are given, so the last three segments are padding. The second flag passed below
    // would fill day two; getting partial there proves that the detail wins over the flags.
    domain::StreakDetail detail;
    detail.week = {StreakDay{0, 0, 0, true, false, true}, StreakDay{1, 0, 1, false, false, false},
                   StreakDay{2, 0, 0, false, false, false},
                   StreakDay{3, 30, 0, false, false, true}};
    EXPECT_EQ(StreakWeek::from(detail, {true, true}),
              (QList<S>{S::filled, S::partial, S::empty, S::empty, S::empty, S::empty, S::empty}));
    // A detail with no days counts as no detail, and the flags are used instead.
    EXPECT_EQ(StreakWeek::from(domain::StreakDetail{}, {true, false}),
              (QList<S>{S::filled, S::empty, S::empty, S::empty, S::empty, S::empty, S::empty}));
    EXPECT_EQ(StreakWeek::from(std::nullopt, {}), QList<S>(7, S::empty));
    // Only indexes 0 to 6 fit the week, so the flag at 8 must leave no trace.
    QList<bool> ten(10, false);
    ten[0] = true;
    ten[8] = true;
    EXPECT_EQ(StreakWeek::from(std::nullopt, ten),
              (QList<S>{S::filled, S::empty, S::empty, S::empty, S::empty, S::empty, S::empty}));
}

// Pins number formats that differ between texts: the goal's 1500 is grouped by thousands while the
// students' 12000 is not, and ranks are padded to two digits without cutting 100. For owned
// courses the completed flag wins over a progress of 0. The workshop time moves from 14:30 UTC to
// 18:00 by Tehran's three and a half hours.
TEST(HomeCopyTest, Texts) {
    EXPECT_EQ(DailyGoalCardCopy::minutes(12, 1500), u8("۱۲ از ۱٬۵۰۰ دقیقه"));
    EXPECT_EQ(HomeCopy::rank(1), u8("۰۱"));
    EXPECT_EQ(HomeCopy::rank(12), u8("۱۲"));
    EXPECT_EQ(HomeCopy::rank(100), u8("۱۰۰"));
    EXPECT_EQ(HomeCopy::students(12000), u8("۱۲۰۰۰ هنرجو"));
    EXPECT_EQ(HomeCopy::ownedStatus({"a", "A", 0, true}), u8("تکمیل شده"));
    EXPECT_EQ(HomeCopy::ownedStatus({"a", "A", 0, false}), u8("شروع نشده"));
    EXPECT_EQ(HomeCopy::ownedStatus({"a", "A", 45, false}), u8("۴۵٪"));
    // Thursday 18:00 in Tehran, more than a week ahead: only the weekday and the time.
    EXPECT_EQ(WorkshopCardCopy::when(QDateTime::fromString("2027-01-21T14:30:00Z", Qt::ISODate)),
              u8("پنجشنبه ۱۸:۰۰"));
}

// Checks the order of the cases: unavailable hides a progress of 2 out of 5, a target of 1 gives
// the plain text instead of a count, and an earned badge has no tooltip even when it is
// unavailable.
TEST(HomeCopyTest, BadgeTooltips) {
    const auto badge = [](bool earned, bool available, int target, int progress) {
        domain::AchievementBadge b;
        b.earned = earned;
        b.available = available;
        b.target = target;
        b.progress = progress;
        return badgeTooltip(b);
    };
    EXPECT_EQ(badge(false, false, 5, 2), u8("هنوز قابل کسب نیست"));
    EXPECT_EQ(badge(false, true, 1, 0), u8("هنوز کسب نشده"));
    EXPECT_EQ(badge(false, true, 5, 2), u8("۲ از ۵"));
    EXPECT_EQ(badge(true, false, 5, 5), std::nullopt);
}

// A summary with its awkward cases built in: a recommended course priced 0 with an unfamiliar tag,
// a first blog pick whose cover is only spaces, and workshop 12 with its reminder off. Several
// tests rely on these exact values.
domain::HomeSummary fullSummary() {
    domain::HomeSummary s;
    s.continueLearning = domain::ContinueLearning{"soldering-repair",
                                                  u8("تعمیر"),
                                                  std::nullopt,
                                                  45,
                                                  7,
                                                  u8("تعویض خازن‌های برد")};
    s.upcomingWorkshop = domain::UpcomingWorkshop{12, u8("کارگاه"), QDateTime(), false};
    s.recommended = {{1, "r", u8("دوره"), 0, 900000, 12, u8("mystery"), std::nullopt, u8("چون")}};
    s.popular = {{3, "p", u8("محبوب"), std::nullopt, 12000}};
    s.blog = {{"b1", u8("اول"), QString("  "), 5, true}, {"b2", u8("دوم"), std::nullopt, 3, false}};
    s.stats = {3, 46, 2, 250000};
    return s;
}

// Members are destroyed in reverse order, so the page goes before its host and the host before the
// container.
class Dashboard : public ::testing::Test {
protected:
    // FaDate's clock is shared by the whole process; it is fixed so that date texts don't depend
    // on the day of the run, and TearDown gives it back for the tests that follow.
    void SetUp() override {
        core::FaDate::setClock(
            [] { return QDateTime::fromString("2026-12-24T12:00:00Z", Qt::ISODate); });
    }
    void TearDown() override { core::FaDate::resetClock(); }

    void make(bool signedIn) {
        std::optional<domain::UserProfile> user;
        // Left empty, the optional user stands for a signed-out visitor.
        if (signedIn) {
            user = domain::UserProfile{};
        }
        container = std::make_unique<zuvo::state::ProviderContainer>(std::vector{
            homeRepositoryProvider.overrideWithValue(home),
            bannerRepositoryProvider.overrideWithValue(banners),
            workshopRepositoryProvider.overrideWithValue(workshops),
            profile::achievementRepositoryProvider.overrideWithValue(achievements),
            profile::profileUserProvider.overrideWithValue(user),
        });
        makePage();
        pump();
    }
    // The page anew over the current container, as the router makes one on each visit.
    void makePage() {
        // The old page was built on the current host, so it has to go before the host is replaced.
        model.reset();
        host = std::make_unique<FakePageHost>(container->read(testRefProvider));
        model = std::make_unique<DashboardPage>(*host);
    }
    DashboardPage& view() { return *model; }

    // The container shares these fakes with the test, so an answer changed after make is used by
    // the next request.
    std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>();
    std::shared_ptr<FakeBanners> banners = std::make_shared<FakeBanners>();
    std::shared_ptr<FakeWorkshops> workshops = std::make_shared<FakeWorkshops>();
    std::shared_ptr<FakeAchievements> achievements = std::make_shared<FakeAchievements>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::unique_ptr<FakePageHost> host;
    std::unique_ptr<DashboardPage> model;
};

TEST_F(Dashboard, LoadsOnceAndShowsTheLoadedLayout) {
    // Follows one visit from the loading face to the loaded one, then a second visit over the same
    // container.
    home->home_.answer = [] { return ok(fullSummary()); };
    banners->banners_.answer = [] {
        return ok(QList<domain::CampaignBanner>{{7, "home", u8("یک")}, {8, "home", u8("دو")}});
    };
    // Long enough that a loaded machine still sees the loading face first.
    home->home_.delay = std::chrono::milliseconds(500);
    make(false);
    EXPECT_EQ(view().header().mode, "loading");
    EXPECT_TRUE(pumpUntil([&] { return view().header().mode == "loaded"; }));
    EXPECT_EQ(banners->placement, "home");
    // Two banners are answered and the header carries the first.
    EXPECT_EQ(view().header().banner.id, 7);
    EXPECT_EQ(view().header().activeCourses, u8("۳"));
    EXPECT_EQ(view().header().walletBalance, u8("۲۵۰٬۰۰۰ ت"));
    const auto resume = view().header().continueItem;
    EXPECT_EQ(resume.second, u8("درس تعویض خازن‌های برد"));
    EXPECT_EQ(resume.percent, u8("۴۵٪"));
    const auto rec = view().recommended()->rows().at(0);
    // Price 0 marks the course as free, and the 900000 beside it doesn't turn that into a sale.
    // The unfamiliar tag is shown under its own name in grey.
    EXPECT_TRUE(rec.free);
    EXPECT_FALSE(rec.sale);
    EXPECT_EQ(rec.tagLabel, "mystery");
    EXPECT_EQ(rec.tagForeground, "#8A93A0");
    // A blank first cover: every pick is a row.
    EXPECT_FALSE(view().header().hasBlogLead);
    EXPECT_EQ(view().blogRows()->count(), 2);
    EXPECT_EQ(view().owned()->count(), 0);
    // Signed out: no achievements asked for; the badge panel waits in its skeleton.
    EXPECT_EQ(achievements->streak_.calls, 0);
    EXPECT_FALSE(view().header().hasBadges);
    // Coming back to the page sends nothing.
    makePage();
    // Gives a stray request time to go out before the counters are read; both must still be 1
    // because the container kept the loaded state.
    pump(30);
    EXPECT_EQ(home->home_.calls, 1);
    EXPECT_EQ(banners->banners_.calls, 1);
    EXPECT_EQ(view().header().mode, "loaded");
}

TEST_F(Dashboard, SignedInShowsTheAchievements) {
    // The board's own counts, 4 and 7, are what the panel's text is compared with.
    achievements->badges_.answer = [] {
        domain::BadgeBoard b;
        b.badges = QList<domain::AchievementBadge>(7);
        b.earnedCount = 4;
        b.total = 7;
        return ok(b);
    };
    make(true);
    pump(10);
    EXPECT_TRUE(view().header().hasBadges);
    EXPECT_EQ(view().header().badgeCount, u8("۴ از ۷"));
    EXPECT_EQ(view().badges()->count(), 7);
}

// A new summary that changes one course redraws only its row; the same summary again tells
// the view nothing. Every list keeps the item-model rules throughout.
TEST(DashboardPageTest, ShowUpdatesTheListsInPlace) {
    // Feeds the page directly through show, without a container, so that each change in the lists
    // comes from a known change in the summary.
    domain::HomeSummary summary = fullSummary();
    summary.recommended.append(
        {2, "s", u8("دوم"), 500000, std::nullopt, 4, std::nullopt, std::nullopt, u8("چون")});
    summary.enrolled = {{"a", u8("یک"), 30, false}};
    summary.shop = {{40, "SKU-1", u8("قطعه"), std::nullopt, 890000, std::nullopt}};
    summary.activity = {
        {"quiz", "info", u8("آزمون"), QDateTime::fromString("2026-12-24T10:00:00Z", Qt::ISODate)}};
    std::optional<domain::BadgeBoard> board = domain::BadgeBoard{};
    // The badges need distinct keys so that removing the first later leaves a recognisable second.
    board->badges = QList<domain::AchievementBadge>(2);
    board->badges[0].key = "first";
    board->badges[1].key = "second";
    // Captures by reference, so each call composes the content from the summary and board as they
    // are at that moment.
    const auto content = [&] {
        return dashboardContent({summary, false, nullptr}, std::nullopt, board, std::nullopt,
                                core::ZuvoDeepLink());
    };
    FakePageHost host;
    DashboardPage view(host);
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (QAbstractItemModel* list : std::initializer_list<QAbstractItemModel*>{
             view.recommended(), view.owned(), view.popular(), view.shop(), view.blogRows(),
             view.activity(), view.badges()}) {
        // In fatal mode the tester aborts the run at the first broken item-model rule, at the step
        // that caused it.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            list, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    // Fills the lists before the counters are connected, so the first inserts aren't counted; the
    // checks below make sure there are rows to preserve.
    view.show(content());
    EXPECT_GT(view.owned()->count(), 0);
    EXPECT_GT(view.activity()->count(), 0);
    EXPECT_GT(view.badges()->count(), 0);
    QAbstractItemModel* recommended = view.recommended();
    int resets = 0;
    int inserts = 0;
    int redraws = 0;
    QList<int> changes;
    QObject::connect(recommended, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(recommended, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    // Records the first row of each changed range, which is enough to tell which course was
    // redrawn.
    QObject::connect(recommended, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from) { changes.append(from.row()); });
    QObject::connect(&view, &DashboardPage::headerChanged, [&] { ++redraws; });

    // The content is composed anew but equal, so only a comparison by value can keep the page
    // silent.
    view.show(content());
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(redraws, 0);

    // Index 1 is the course at 500000; its new price must touch that row alone and leave the
    // header as it was.
    summary.recommended[1].price = 450000;
    view.show(content());
    EXPECT_EQ(changes, QList<int>{1});
    EXPECT_EQ(view.recommended()->rows().at(1).priceText, u8("۴۵۰٬۰۰۰"));
    EXPECT_EQ(redraws, 0);

    // The counterpart: a changed statistic redraws the header once, with no reset or insert in the
    // recommended list.
    summary.stats.activeCourses = 4;
    view.show(content());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(view.header().activeCourses, u8("۴"));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserts, 0);

    // Rows reordered, dropped and added, under the testers' eyes.
    std::swap(summary.recommended[0], summary.recommended[1]);
    summary.popular.clear();
    summary.enrolled.append({"x", u8("سوم"), 10, false});
    board->badges.removeFirst();
    view.show(content());
    // The course with slug "s" was second before the swap.
    EXPECT_EQ(view.recommended()->rows().at(0).slug, "s");
    EXPECT_EQ(view.popular()->count(), 0);
    // Going back to the loading state must also empty a list that held two courses.
    view.show(dashboardContent(HomeState::loadingState(), std::nullopt, std::nullopt, std::nullopt,
                               core::ZuvoDeepLink()));
    EXPECT_EQ(view.owned()->count(), 0);
}

// An expired session asks for sign-in, while lost connectivity is an ordinary failure; the same
// page must move from one face to the other on refresh.
TEST_F(Dashboard, SessionExpiredIsTheSignInPrompt) {
    home->home_.answer = [] { return err<domain::HomeSummary>(core::SessionExpired::make()); };
    make(false);
    EXPECT_EQ(view().header().mode, "signin");
    home->home_.answer = [] { return err<domain::HomeSummary>(core::NoConnectivity::make()); };
    zuvo::testing::waitFor(model->refresh());
    EXPECT_EQ(view().header().mode, "failure");
}

// One call each comes from the first load and one from the refresh, so a count of 2 shows that
// both sources were asked again.
TEST_F(Dashboard, RetryReloadsTheSummaryAndTheBanners) {
    make(false);
    zuvo::testing::waitFor(model->refresh());
    EXPECT_EQ(home->home_.calls, 2);
    EXPECT_EQ(banners->banners_.calls, 2);
}

// After the failed save the summary isn't reloaded and still has the reminder off, so the second
// attempt asks for true again rather than false. Only the save that succeeds raises the home calls
// from 1 to 2.
TEST_F(Dashboard, ReminderTogglesFromTheShownSummaryAndReloadsOnlyOnSuccess) {
    home->home_.answer = [] { return ok(fullSummary()); };
    make(false);
    workshops->reminder_.answer = [] { return err<bool>(core::NoConnectivity::make()); };
    zuvo::testing::waitFor(model->toggleReminder());
    EXPECT_EQ(home->home_.calls, 1);
    workshops->reminder_.answer = [] { return ok(true); };
    zuvo::testing::waitFor(model->toggleReminder());
    EXPECT_EQ(workshops->reminders, (QList<std::pair<qint64, bool>>{{12, true}, {12, true}}));
    EXPECT_EQ(home->home_.calls, 2);
    // No next workshop: nothing is sent.
    home->home_.answer = [] { return ok(domain::HomeSummary{}); };
    zuvo::testing::waitFor(model->refresh());
    // The refreshed summary has no workshop, so the list of sent reminders stays at two.
    zuvo::testing::waitFor(model->toggleReminder());
    EXPECT_EQ(workshops->reminders.size(), 2);
}

TEST_F(Dashboard, BannersWithoutAPortOrAfterAFailureShowNone) {
    // Only the home repository is overridden here: a missing banner source must cost the page its
    // banner and nothing else.
    container = std::make_unique<zuvo::state::ProviderContainer>(
        std::vector{homeRepositoryProvider.overrideWithValue(home)});
    makePage();
    pump();
    EXPECT_EQ(view().header().mode, "loaded");
    EXPECT_FALSE(view().header().hasBanner);

    banners->banners_.answer = [] {
        return ok(QList<domain::CampaignBanner>{{7, "home", u8("یک")}});
    };
    make(false);
    EXPECT_TRUE(view().header().hasBanner);
    // The banner is on screen by now, so this checks that a failed reload removes it instead of
    // keeping the old one.
    banners->banners_.answer = [] {
        return err<QList<domain::CampaignBanner>>(core::NoConnectivity::make());
    };
    zuvo::testing::waitFor(model->refresh());
    EXPECT_FALSE(view().header().hasBanner);
}

// The first answer has a course to continue and the second has none, so hasContinue tells which
// one ended up on the page.
TEST_F(Dashboard, AResetControllerDropsItsAnswer) {
    home->home_.delay = std::chrono::milliseconds(20);
    home->home_.answer = [] { return ok(fullSummary()); };
    make(false);
    // The new controller asks at once; the first answer is still on its way.
    home->home_.answer = [] { return ok(domain::HomeSummary{}); };
    container->invalidate(homeProvider); // the session host's reset
    // Long enough for both answers, each delayed by 20 ms, to arrive; otherwise the late one might
    // not have been tested at all.
    pump(80);
    EXPECT_EQ(home->home_.calls, 2);
    EXPECT_FALSE(view().header().hasContinue);
}

// Keeps the recorded events in order so that a test can inspect them afterwards.
class Sink final : public core::TelemetrySink {
public:
    void record(core::TelemetryEvent event) override { events.append(event); }
    QList<core::TelemetryEvent> events;
};

TEST(BannerTelemetryTest, RecordsTheBannerAndItsPlacement) {
    auto hub = std::make_shared<core::TelemetryHub>();
    auto sink = std::make_shared<Sink>();
    hub->setSink(sink);
    core::Telemetry::install(hub);
    DashboardPage::reportBanner("banner.click", 7, "home");
    // The hub is installed globally, so it is removed before the assertions: ASSERT_EQ leaves the
    // test at once when it fails and would skip a later cleanup.
    core::Telemetry::install(nullptr);
    ASSERT_EQ(sink->events.size(), 1);
    EXPECT_EQ(sink->events[0].name, "banner.click");
    // ordered_json keeps its keys in insertion order and compares them so, which makes banner_id
    // before placement part of the expectation.
    EXPECT_EQ(sink->events[0].props,
              (nlohmann::ordered_json{{"banner_id", 7}, {"placement", "home"}}));
}

} // namespace
