#pragma once

#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_state/src/container.h"

#include <memory>
#include <optional>

namespace zuvo::feature::dashboard {

// The signed-in user the dashboard greets; none while signed out.
inline const auto homeUserProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("homeUserProvider");

} // namespace zuvo::feature::dashboard
