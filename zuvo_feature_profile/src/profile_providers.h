#pragma once

#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/home/home.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"
#include <functional>

#include <memory>
#include <optional>

namespace zuvo::feature::profile {

// The loaded profile; none while signed out.
inline const auto profileUserProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("profileUserProvider");
// The labels of profile values ("user_tier"); empty until the service's table is bound.
inline const auto profileLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("profileLabelsProvider");
// Ends the account on this machine; completes when every step has run.
using SignOut = std::function<QCoro::Task<>()>;
inline const auto signOutProvider = state::Provider<SignOut>::port("signOutProvider");
// Loads the signed-in account again (after the profile was edited).
using ReloadAccount = std::function<QCoro::Task<>()>;
inline const auto reloadAccountProvider =
    state::Provider<ReloadAccount>::port("reloadAccountProvider");
inline const auto myCoursesRepositoryProvider =
    state::Provider<std::shared_ptr<data::MyCoursesRepository>>::port(
        "myCoursesRepositoryProvider");
// The dashboard counters shown on the profile; all 0 until bound.
inline const auto profileStatsProvider =
    state::Provider<domain::HomeStats>::withDefault("profileStatsProvider");

} // namespace zuvo::feature::profile
