#pragma once

#include "zuvo_state/src/container.h"

#include <optional>

namespace zuvo::testing {

// A Ref of the container, as the router gets one.
inline const state::Provider<std::optional<state::Ref>> refProvider{
    "refProvider", [](state::Ref& ref) { return std::optional<state::Ref>(ref); }};

} // namespace zuvo::testing
