#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/achievements/achievements.h"

namespace zuvo::data {

// Badges, the streak page and the daily goal.
class AchievementRepository {
public:
    virtual ~AchievementRepository() = default;

    virtual Outcome<domain::BadgeBoard> badges() = 0;
    virtual Outcome<domain::StreakDetail> streak() = 0;
    // Sends the minutes held to 5..480; yields the goal the service stored.
    virtual Outcome<int> setGoal(int minutes) = 0;
};

} // namespace zuvo::data
