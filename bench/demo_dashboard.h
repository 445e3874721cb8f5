// The demo learner's dashboard for the start-up and idle benchmarks: repositories answered in
// process and a container that opens the shell on the dashboard, signed out.
#pragma once

#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/appearance_providers.h"

#include <memory>

namespace bench {

// No palette chosen and nothing remembered: the default look.
class NoAppearance : public zuvo::data::AppearanceStore {
public:
    // An empty optional stands for "no palette chosen", so code that reads this store has to
    // supply its own default.
    std::optional<QString> paletteId() const override { return std::nullopt; }
    // Finishes without keeping the argument, so paletteId() still answers nullopt after a choice
    // and runs on the same store don't affect each other.
    QCoro::Task<> choosePalette(QString) override { co_return; }
    std::optional<QString> appliedServerPaletteId() const override { return std::nullopt; }
    QCoro::Task<> rememberServerPalette(std::optional<QString>) override { co_return; }
};

// Nothing stored: signed out.
class NoTokens : public zuvo::api::TokenStore {
public:
    // Both reads give nullopt whatever was written before, because storePair() and erasePair()
    // below keep nothing. A session built on this store therefore finds no token to restore.
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> readRefreshToken() override { co_return std::nullopt; }

protected:
    // Drops the pair and completes normally, so a caller that awaits the write goes on as if it
    // had succeeded.
    QCoro::Task<> storePair(QString, QString) override { co_return; }
    QCoro::Task<> erasePair() override { co_return; }
};

// The demo learner's dashboard, answered at once.
class DemoHome : public zuvo::data::HomeRepository {
public:
    // The body reaches co_return without awaiting anything, so no timer or network delay enters
    // the measurement. The summary is rebuilt on each call, and its dates are relative to the
    // moment of that call.
    zuvo::data::Outcome<zuvo::domain::HomeSummary> home() override {
        namespace d = zuvo::domain;
        // The nested records are filled by position, so reordering fields in the domain types
        // would shift these values, without a compile error where the types still convert.
        d::HomeSummary s;
        s.continueLearning =
            d::ContinueLearning{QStringLiteral("soldering-repair"),
                                QStringLiteral("تعمیر برد و لحیم‌کاری"),
                                std::nullopt,
                                45,
                                101,
                                QStringLiteral("تعویض خازن‌های برد")};
        // The 30 here agrees with goalMinutes in DemoAchievements::streak(); change both together
        // to keep the demo consistent.
        s.dailyGoal = {18, 30, 1, false, 60};
        // The 4, 11 and true repeat currentDays, longestDays and isLive of
        // DemoAchievements::streak(), and the four leading true values match its four full days.
        s.streak = {4, 11, true, {true, true, true, true, false, false, false}};
        // Starts 1142 seconds, or 19 minutes 2 seconds, after the call, so the workshop is still
        // ahead however late the benchmark runs.
        s.upcomingWorkshop = d::UpcomingWorkshop{12, QStringLiteral("کارگاه زنده"),
                                                 QDateTime::currentDateTime().addSecs(1142), false};
        s.stats = {3, 46, 2, 250000};
        // One loop fills every list, and the limits inside set their lengths: 12 popular, 5 shop,
        // 4 activity, and 3 each of recommended, enrolled and blog. Changing a limit changes how
        // much the dashboard has to build, and so the figures measured.
        for (int i = 0; i < 12; ++i) {
            const QString slug = QStringLiteral("course-%1").arg(i);
            const QString title = QStringLiteral("دورهٔ ") + slug;
            // The three rows differ on purpose-made values: the first recommended entry has 0
            // where the others have 1900000, enrolled gets 0, 45 and 90, and the flag is set on
            // the second enrolled row and the first blog row.
            if (i < 3) {
                s.recommended.append({i, slug, title, i == 0 ? 0 : 1900000, std::nullopt, 12,
                                      std::nullopt, std::nullopt, title});
                s.enrolled.append({slug, title, i * 45, i == 1});
                s.blog.append({slug, title, std::nullopt, 7, i == 0});
            }
            if (i < 5) {
                s.shop.append({i, slug, title, std::nullopt, 890000, std::nullopt});
            }
            if (i < 4) {
                // Rows lie 2, 4, 6 and 8 hours before the call, so the list runs from newest to
                // oldest.
                s.activity.append({QStringLiteral("check_circle"), QStringLiteral("success"), title,
                                   QDateTime::currentDateTime().addSecs(-7200 * (i + 1))});
            }
            // Falls by 800 a row, from 12000 at i = 0 to 3200 at i = 11, so the list is already in
            // descending order.
            s.popular.append({i, slug, title, std::nullopt, 12000 - i * 800});
        }
        co_return zuvo::core::Ok{s};
    }
};

// Answers one banner for whatever placement is asked and copies that placement into it, so a
// caller sees a banner that matches its request.
class DemoBanners : public zuvo::data::BannerRepository {
public:
    zuvo::data::Outcome<QList<zuvo::domain::CampaignBanner>> banners(QString placement) override {
        co_return zuvo::core::Ok{QList<zuvo::domain::CampaignBanner>{
            {1, placement, QStringLiteral("جشنوارهٔ زمستانه"), std::nullopt,
             QStringLiteral("zuvo://courses/robotics-intro"), std::nullopt}}};
    }
};

// The demo learner's seven badges, four earned, and a streak week with a partial day.
class DemoAchievements : public zuvo::data::AchievementRepository {
public:
    zuvo::data::Outcome<zuvo::domain::BadgeBoard> badges() override {
        zuvo::domain::BadgeBoard board;
        for (int i = 0; i < 7; ++i) {
            zuvo::domain::AchievementBadge b;
            b.key = QStringLiteral("badge-%1").arg(i);
            b.title = QStringLiteral("نشان ") + b.key;
            b.target = 5;
            b.icon = QStringLiteral("workspace_premium");
            b.tint = QStringLiteral("primary");
            // Badges 0 to 3 are earned with progress 5 of 5; badges 4 to 6 stay at 2 of 5. Badge 6
            // is also the one marked unavailable.
            b.earned = i < 4;
            b.progress = i < 4 ? 5 : 2;
            b.available = i != 6;
            board.badges.append(b);
        }
        // Written by hand, not counted: these two must follow the i < 4 test and the loop limit of
        // 7 above.
        board.earnedCount = 4;
        board.total = 7;
        co_return zuvo::core::Ok{board};
    }
    zuvo::data::Outcome<zuvo::domain::StreakDetail> streak() override {
        zuvo::domain::StreakDetail d;
        d.currentDays = 4;
        d.longestDays = 11;
        d.isLive = true;
        d.goalMinutes = 30;
        for (int i = 0; i < 7; ++i) {
            // Days 0 to 3 have 35 minutes, over the goal of 30; day 4 has 10, the partial day;
            // days 5 and 6 have 0. The last three flags split the week the same way, so exactly
            // one of them is true for each day.
            d.week.append({i, i < 4 ? 35 : (i == 4 ? 10 : 0), i < 5 ? 1 : 0, i<4, i == 4, i> 4});
        }
        co_return zuvo::core::Ok{d};
    }
    // Echoes the new goal as accepted but doesn't store it, so a later streak() still reports 30.
    zuvo::data::Outcome<int> setGoal(int minutes) override { co_return zuvo::core::Ok{minutes}; }
};

inline zuvo::domain::UserProfile demoLearner() {
    zuvo::domain::UserProfile p;
    p.id = QStringLiteral("demo");
    p.mobile = QStringLiteral("09120000000");
    p.profileCompleted = true;
    p.name = QStringLiteral("سارا احمدی");
    return p;
}

// The shell around the demo dashboard, signed out; `shared` binds the objects the window
// shares with the container.
inline std::unique_ptr<zuvo::state::ProviderContainer>
demoContainer(std::vector<zuvo::state::Override> shared = {}) {
    std::vector<zuvo::state::Override> overrides{
        zuvo::desktop::routerProvider.overrideWith(
            [](zuvo::state::Ref& ref) -> std::shared_ptr<zuvo::desktop::Navigation> {
                // With the container, so the page's screen model loads the demo summary.
                return std::make_shared<zuvo::desktop::DesktopRouter>(
                    QStringLiteral("/dashboard"),
                    std::make_shared<zuvo::desktop::SessionController>(
                        std::make_shared<NoTokens>()),
                    ref);
            }),
        zuvo::feature::settings::appearanceStoreProvider.overrideWithValue(
            std::shared_ptr<zuvo::data::AppearanceStore>(std::make_shared<NoAppearance>())),
        zuvo::feature::dashboard::homeRepositoryProvider.overrideWithValue(
            std::shared_ptr<zuvo::data::HomeRepository>(std::make_shared<DemoHome>())),
        zuvo::feature::dashboard::bannerRepositoryProvider.overrideWithValue(
            std::shared_ptr<zuvo::data::BannerRepository>(std::make_shared<DemoBanners>())),
        // The learner's profile, so the badge board loads instead of its skeleton.
        zuvo::feature::profile::profileUserProvider.overrideWithValue(
            std::optional<zuvo::domain::UserProfile>(demoLearner())),
        zuvo::feature::profile::achievementRepositoryProvider.overrideWithValue(
            std::shared_ptr<zuvo::data::AchievementRepository>(
                std::make_shared<DemoAchievements>()))};
    // `shared` was taken by value, so its elements can be moved out. They go after the bench's own
    // bindings, which keeps those in a fixed place whatever the caller adds.
    for (auto& o : shared) {
        overrides.push_back(std::move(o));
    }
    return std::make_unique<zuvo::state::ProviderContainer>(std::move(overrides));
}

} // namespace bench
