#include "fakes.h"

#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_dashboard/src/banner_providers.h"
#include "zuvo_feature_dashboard/src/home_copy.h"
#include "zuvo_feature_dashboard/src/home_screen.h"
#include "zuvo_feature_dashboard/src/workshop_providers.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo::feature::dashboard;
using namespace zuvo::testing;
using zuvo::domain::StreakDay;
namespace domain = zuvo::domain;
namespace core = zuvo::core;
namespace profile = zuvo::feature::profile;

namespace {

using zuvo::testing::u8;

TEST(StreakWeekTest, SegmentsFromTheDetailElseTheHomeFlags) {
    using S = StreakSegment;
    domain::StreakDetail detail;
    detail.week = {StreakDay{0, 0, 0, true, false, true}, StreakDay{1, 0, 1, false, false, false},
                   StreakDay{2, 0, 0, false, false, false},
                   StreakDay{3, 30, 0, false, false, true}};
    EXPECT_EQ(StreakWeek::from(detail, {true, true}),
              (QList<S>{S::filled, S::partial, S::empty, S::empty, S::empty, S::empty, S::empty}));
    EXPECT_EQ(StreakWeek::from(domain::StreakDetail{}, {true, false}),
              (QList<S>{S::filled, S::empty, S::empty, S::empty, S::empty, S::empty, S::empty}));
    EXPECT_EQ(StreakWeek::from(std::nullopt, {}), QList<S>(7, S::empty));
    QList<bool> ten(10, false);
    ten[0] = true;
    ten[8] = true;
    EXPECT_EQ(StreakWeek::from(std::nullopt, ten),
              (QList<S>{S::filled, S::empty, S::empty, S::empty, S::empty, S::empty, S::empty}));
}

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

class Dashboard : public ::testing::Test {
protected:
    void SetUp() override {
        core::FaDate::setClock(
            [] { return QDateTime::fromString("2026-12-24T12:00:00Z", Qt::ISODate); });
    }
    void TearDown() override { core::FaDate::resetClock(); }

    void make(bool signedIn) {
        std::optional<domain::UserProfile> user;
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
        model = std::make_unique<DashboardScreenModel>(container->read(testRefProvider));
        pump();
    }
    QVariantMap view() { return model->view(); }

    std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>();
    std::shared_ptr<FakeBanners> banners = std::make_shared<FakeBanners>();
    std::shared_ptr<FakeWorkshops> workshops = std::make_shared<FakeWorkshops>();
    std::shared_ptr<FakeAchievements> achievements = std::make_shared<FakeAchievements>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::unique_ptr<DashboardScreenModel> model;
};

TEST_F(Dashboard, LoadsOnceAndShowsTheLoadedLayout) {
    home->home_.answer = [] { return ok(fullSummary()); };
    banners->banners_.answer = [] {
        return ok(QList<domain::CampaignBanner>{{7, "home", u8("یک")}, {8, "home", u8("دو")}});
    };
    // Long enough that a loaded machine still sees the loading face first.
    home->home_.delay = std::chrono::milliseconds(500);
    make(false);
    EXPECT_EQ(view()["mode"], "loading");
    EXPECT_TRUE(pumpUntil([&] { return view()["mode"] == "loaded"; }));
    EXPECT_EQ(banners->placement, "home");
    EXPECT_EQ(view()["banner"].toMap()["id"], 7);
    EXPECT_EQ(view()["activeCourses"], u8("۳"));
    EXPECT_EQ(view()["walletBalance"], u8("۲۵۰٬۰۰۰ ت"));
    const auto resume = view()["continueItem"].toMap();
    EXPECT_EQ(resume["second"], u8("درس تعویض خازن‌های برد"));
    EXPECT_EQ(resume["percent"], u8("۴۵٪"));
    const auto rec = view()["recommended"].toList()[0].toMap();
    EXPECT_EQ(rec["free"], true);
    EXPECT_EQ(rec["sale"], false);
    EXPECT_EQ(rec["tag"].toMap()["label"], "mystery");
    EXPECT_EQ(rec["tag"].toMap()["fg"], "#8A93A0");
    // A blank first cover: every pick is a row.
    EXPECT_FALSE(view()["blogLead"].isValid());
    EXPECT_EQ(view()["blogRows"].toList().size(), 2);
    EXPECT_TRUE(view()["owned"].toList().isEmpty());
    // Signed out: no achievements asked for; the badge panel waits in its skeleton.
    EXPECT_EQ(achievements->streak_.calls, 0);
    EXPECT_FALSE(view()["badges"].isValid());
    // Coming back to the page sends nothing.
    model = std::make_unique<DashboardScreenModel>(container->read(testRefProvider));
    pump(30);
    EXPECT_EQ(home->home_.calls, 1);
    EXPECT_EQ(banners->banners_.calls, 1);
    EXPECT_EQ(view()["mode"], "loaded");
}

TEST_F(Dashboard, SignedInShowsTheAchievements) {
    achievements->badges_.answer = [] {
        domain::BadgeBoard b;
        b.badges = QList<domain::AchievementBadge>(7);
        b.earnedCount = 4;
        b.total = 7;
        return ok(b);
    };
    make(true);
    pump(10);
    const auto badges = view()["badges"].toMap();
    EXPECT_EQ(badges["count"], u8("۴ از ۷"));
    QList<int> sizes;
    for (const auto& row : badges["rows"].toList()) {
        sizes.append(int(row.toList().size()));
    }
    EXPECT_EQ(sizes, (QList<int>{3, 3, 1}));
}

TEST_F(Dashboard, SessionExpiredIsTheSignInPrompt) {
    home->home_.answer = [] { return err<domain::HomeSummary>(core::SessionExpired::make()); };
    make(false);
    EXPECT_EQ(view()["mode"], "signin");
    home->home_.answer = [] { return err<domain::HomeSummary>(core::NoConnectivity::make()); };
    zuvo::testing::waitFor(model->refresh());
    EXPECT_EQ(view()["mode"], "failure");
}

TEST_F(Dashboard, RetryReloadsTheSummaryAndTheBanners) {
    make(false);
    zuvo::testing::waitFor(model->refresh());
    EXPECT_EQ(home->home_.calls, 2);
    EXPECT_EQ(banners->banners_.calls, 2);
}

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
    zuvo::testing::waitFor(model->toggleReminder());
    EXPECT_EQ(workshops->reminders.size(), 2);
}

TEST_F(Dashboard, BannersWithoutAPortOrAfterAFailureShowNone) {
    container = std::make_unique<zuvo::state::ProviderContainer>(
        std::vector{homeRepositoryProvider.overrideWithValue(home)});
    model = std::make_unique<DashboardScreenModel>(container->read(testRefProvider));
    pump();
    EXPECT_EQ(view()["mode"], "loaded");
    EXPECT_FALSE(view()["banner"].isValid());

    banners->banners_.answer = [] {
        return ok(QList<domain::CampaignBanner>{{7, "home", u8("یک")}});
    };
    make(false);
    EXPECT_TRUE(view()["banner"].isValid());
    banners->banners_.answer = [] {
        return err<QList<domain::CampaignBanner>>(core::NoConnectivity::make());
    };
    zuvo::testing::waitFor(model->refresh());
    EXPECT_FALSE(view()["banner"].isValid());
}

TEST_F(Dashboard, AResetControllerDropsItsAnswer) {
    home->home_.delay = std::chrono::milliseconds(20);
    home->home_.answer = [] { return ok(fullSummary()); };
    make(false);
    container->invalidate(homeProvider); // the session host's reset
    home->home_.answer = [] { return ok(domain::HomeSummary{}); };
    pump(80);
    EXPECT_EQ(home->home_.calls, 2);
    EXPECT_FALSE(view()["continueItem"].isValid());
}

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
    DashboardScreenModel::reportBanner("banner.click", 7, "home");
    core::Telemetry::install(nullptr);
    ASSERT_EQ(sink->events.size(), 1);
    EXPECT_EQ(sink->events[0].name, "banner.click");
    EXPECT_EQ(sink->events[0].props,
              (nlohmann::ordered_json{{"banner_id", 7}, {"placement", "home"}}));
}

} // namespace
