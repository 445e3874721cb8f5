#pragma once

#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::dashboard {

// None = the dashboard shows no campaign banners.
inline const auto bannerRepositoryProvider =
    state::Provider<std::shared_ptr<data::BannerRepository>>::withDefault(
        "bannerRepositoryProvider");

} // namespace zuvo::feature::dashboard
