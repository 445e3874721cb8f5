#pragma once

#include "zuvo_data/src/achievements/achievement_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::profile {

inline const auto achievementRepositoryProvider =
    state::Provider<std::shared_ptr<data::AchievementRepository>>::port(
        "achievementRepositoryProvider");

} // namespace zuvo::feature::profile
