#pragma once

#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::dashboard {

inline const auto homeRepositoryProvider =
    state::Provider<std::shared_ptr<data::HomeRepository>>::port("homeRepositoryProvider");

} // namespace zuvo::feature::dashboard
