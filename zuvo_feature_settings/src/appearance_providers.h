#pragma once

#include "zuvo_data/src/auth/auth_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::settings {

inline const auto appearanceStoreProvider =
    state::Provider<std::shared_ptr<data::AppearanceStore>>::port("appearanceStoreProvider");
// Through which the chosen palette is stored on the account; none while no account is loaded.
inline const auto paletteAccountProvider =
    state::Provider<std::shared_ptr<data::AuthRepository>>::withDefault("paletteAccountProvider");

} // namespace zuvo::feature::settings
