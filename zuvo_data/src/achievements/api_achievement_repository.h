/*
 * Implements the achievement port over two service areas, one for badges and one for the streak
 * and the goal.
 */
#pragma once

#include "zuvo_api/src/api/achievement_api.h"
#include "zuvo_data/src/achievements/achievement_repository.h"

namespace zuvo::data {

class ApiAchievementRepository final : public AchievementRepository {
public:
    ApiAchievementRepository(api::BadgeApi badgeApi, api::StreakApi streakApi)
        : badgeApi_(std::move(badgeApi)), streakApi_(std::move(streakApi)) {}

    // Both ends are allowed values. setGoal passes them to std::clamp, which requires that the
    // lower one not exceed the upper.
    static constexpr int minGoalMinutes = 5;
    static constexpr int maxGoalMinutes = 480;

    Outcome<domain::BadgeBoard> badges() override;
    Outcome<domain::StreakDetail> streak() override;
    Outcome<int> setGoal(int minutes) override;

private:
    api::BadgeApi badgeApi_;
    api::StreakApi streakApi_;
};

} // namespace zuvo::data
