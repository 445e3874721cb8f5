/*
 * Tests the achievements controller against a fake repository with scripted answers, then the
 * texts, row splitting and day looks as plain functions. The fixture's tests script answers,
 * create the controller through the container, let the load finish and compare its state with the
 * calls the fake recorded.
 */
#include "zuvo_feature_dashboard/tests/fakes.h"

#include "zuvo_feature_profile/src/achievements_providers.h"

#include <gtest/gtest.h>

using namespace zuvo::feature::profile;
using namespace zuvo::testing;
namespace domain = zuvo::domain;
namespace core = zuvo::core;

namespace {

domain::StreakDetail goal(int minutes) {
    domain::StreakDetail s;
    s.goalMinutes = minutes;
    return s;
}

class Achievements : public ::testing::Test {
protected:
    // Called once the first answers are scripted, since reading the provider creates the
    // controller and sets off its first load.
    void make() {
        container = std::make_unique<zuvo::state::ProviderContainer>(
            std::vector{achievementRepositoryProvider.overrideWithValue(repo)});
        controller = container->read(achievementsProvider);
    }
    std::shared_ptr<FakeAchievements> repo = std::make_shared<FakeAchievements>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::shared_ptr<AchievementsController> controller;
};

TEST_F(Achievements, LoadKeepsBothOrNeither) {
    repo->streak_.answer = [] { return ok(goal(10)); };
    repo->badges_.answer = [] { return err<domain::BadgeBoard>(core::NotFound::make()); };
    make();
    EXPECT_TRUE(controller->state().loading);
    pump();
    // The streak's own read succeeded; it is withheld because the board failed, as the two are
    // published together.
    EXPECT_FALSE(controller->state().streak);
    EXPECT_TRUE(controller->state().failure->is<core::NotFound>());
    repo->badges_.answer = [] { return ok(domain::BadgeBoard{}); };
    zuvo::testing::waitFor(controller->refresh());
    EXPECT_TRUE(controller->state().streak && controller->state().board);
    // The refresh reads the streak again instead of reusing the first answer, so two loads make
    // two calls.
    EXPECT_EQ(repo->streak_.calls, 2);
}

TEST_F(Achievements, GoalIsClampedSentOnceAndTakesTheServicesValue) {
    repo->streak_.answer = [] { return ok(goal(10)); };
    make();
    zuvo::testing::waitFor(controller->setGoal(20)); // before the first load: ignored
    pump();
    // The service answers 6 so that its value can be told from the 3 asked for and the 5 sent.
    repo->goal_.answer = [] { return ok(6); };
    zuvo::testing::waitFor(controller->setGoal(3));
    // 3 is raised to the lower bound of 5 before it is sent.
    EXPECT_EQ(repo->goals, QList<int>{5});
    EXPECT_EQ(controller->state().streak->goalMinutes, 6);
    // 6 is already the goal, so nothing is sent and the count stays at 1.
    zuvo::testing::waitFor(controller->setGoal(6));
    EXPECT_EQ(repo->goals.size(), 1);

    repo->goal_.answer = [] { return err<int>(core::NoConnectivity::make()); };
    zuvo::testing::waitFor(controller->setGoal(500));
    // 500 is lowered to the upper bound of 480, and the call is recorded although it fails.
    EXPECT_EQ(repo->goals.back(), 480);
    EXPECT_TRUE(controller->state().goalFailed);
    // A failed save leaves the last value the service confirmed.
    EXPECT_EQ(controller->state().streak->goalMinutes, 6);
    // The delay keeps the next save pending long enough to look at the state in between.
    repo->goal_.delay = std::chrono::milliseconds(10);
    auto next = controller->setGoal(30);
    // Starting a new save clears the earlier failure before any answer has come.
    EXPECT_FALSE(controller->state().goalFailed);
    EXPECT_TRUE(controller->state().savingGoal);
    zuvo::testing::waitFor(controller->setGoal(45)); // during a save: ignored
    zuvo::testing::waitFor(std::move(next));
    // The three sent are 5, 480 and 30; neither the 20 before the load nor the 45 during the save
    // got through.
    EXPECT_EQ(repo->goals.size(), 3);
}

TEST(AchievementsCopyTest, EarnedOfAndRows) {
    EXPECT_EQ(AchievementsCopy::earnedOf(4, 1500), QString::fromUtf8("۴ از ۱٬۵۰۰"));
    const auto rows = rowsOfThree(QList<domain::AchievementBadge>(7));
    // Seven badges split as 3, 3 and 1, so the last row is short and not padded.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].size(), 1);
    EXPECT_TRUE(rowsOfThree({}).isEmpty());
}

domain::AchievementBadge badge(bool earned, bool available, int progress, int target) {
    domain::AchievementBadge b;
    b.title = QString::fromUtf8("سه روز پیاپی");
    b.earned = earned;
    b.available = available;
    b.progress = progress;
    b.target = target;
    return b;
}

TEST(AchievementsCopyTest, CaptionsOnThePageAndTheTab) {
    auto earned = badge(true, true, 3, 3);
    // The last day of a Persian leap year, one day before Nowruz, so a conversion that is off by a
    // day would show another month and year.
    earned.earnedAt = QDateTime(QDate(2025, 3, 20), QTime(12, 0));
    const struct {
        domain::AchievementBadge badge;
        const char* page;
        const char* tab;
    } cases[] = {
        {earned, "۳۰ اسفند ۱۴۰۳", "۳۰ اسفند ۱۴۰۳"},
        {badge(true, true, 3, 3), "", ""}, // earned, time unknown
        {badge(false, false, 0, 5), "هنوز قابل کسب نیست", "هنوز قابل کسب نیست"},
        {badge(false, true, 2, 5), "۲ از ۵", "۲ از ۵"},
        {badge(false, true, 0, 1), "", "هنوز کسب نشده"},
    };
    // False asks for the page's caption and true for the tab's. They differ only in the last case,
    // where a target of 1 without progress leaves the page blank while the tab says it is not
    // earned yet.
    for (const auto& c : cases) {
        EXPECT_EQ(AchievementsCopy::caption(c.badge, false), QString::fromUtf8(c.page));
        EXPECT_EQ(AchievementsCopy::caption(c.badge, true), QString::fromUtf8(c.tab));
    }
    EXPECT_EQ(AchievementsCopy::semanticLabel(badge(true, true, 3, 3)),
              QString::fromUtf8("سه روز پیاپی، کسب‌شده"));
    EXPECT_EQ(AchievementsCopy::semanticLabel(badge(false, true, 2, 5)),
              QString::fromUtf8("سه روز پیاپی، کسب‌نشده، ۲ از ۵"));
}

TEST(AchievementsCopyTest, WeekGoalsAndRowsOfFour) {
    // An index outside the week is held at its nearer end: 9 gives Friday, the last day, and -1
    // gives Saturday, the first.
    EXPECT_EQ(AchievementsCopy::weekdayLetter(9), QString::fromUtf8("ج"));
    EXPECT_EQ(AchievementsCopy::weekdayLetter(-1), QString::fromUtf8("ش"));
    EXPECT_EQ(AchievementsCopy::longest(12), QString::fromUtf8("بیشترین: ۱۲ روز"));
    EXPECT_EQ(AchievementsCopy::goalValue(30), QString::fromUtf8("۳۰ دقیقه"));
    EXPECT_EQ(goalChoiceIndex(30), 4);
    // 25 is not among the offered goals, so no choice is marked.
    EXPECT_EQ(goalChoiceIndex(25), -1);

    domain::StreakDay day;
    day.isFuture = true;
    day.minutesWatched = 20; // recorded, but still a day to come
    EXPECT_EQ(dayLook(day), StreakDayLook::future);
    day.isFuture = false;
    EXPECT_EQ(dayLook(day), StreakDayLook::active);
    // With 20 minutes watched and the goal met both looks could apply; the met goal wins.
    day.goalMet = true;
    EXPECT_EQ(dayLook(day), StreakDayLook::goalMet);
    EXPECT_EQ(dayLook(domain::StreakDay{}), StreakDayLook::idle);

    const auto rows = rowsOfFour(QList<domain::AchievementBadge>(7));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].size(), 4);
    EXPECT_EQ(rows[1].size(), 3);
}

} // namespace
