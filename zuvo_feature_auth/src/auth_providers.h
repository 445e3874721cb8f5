#pragma once

#include "zuvo_data/src/auth/auth_repository.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_state/src/container.h"

#include <memory>
#include <optional>

namespace zuvo::feature::auth {

inline const auto authRepositoryProvider =
    state::Provider<std::shared_ptr<data::AuthRepository>>::port("authRepositoryProvider");
// The signed-in user; none while signed out or not yet loaded.
inline const auto currentProfileProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("currentProfileProvider");

} // namespace zuvo::feature::auth
