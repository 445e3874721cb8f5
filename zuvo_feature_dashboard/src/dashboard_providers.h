#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_data/src/home/home_repositories.h"
#include "zuvo_data/src/workshops/workshop_repository.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_state/src/container.h"

#include <memory>
#include <optional>

namespace zuvo::feature::dashboard {

inline const auto homeRepositoryProvider =
    state::Provider<std::shared_ptr<data::HomeRepository>>::port("homeRepositoryProvider");

// None = the dashboard shows no campaign banners.
inline const auto bannerRepositoryProvider =
    state::Provider<std::shared_ptr<data::BannerRepository>>::withDefault(
        "bannerRepositoryProvider");

inline const auto workshopRepositoryProvider =
    state::Provider<std::shared_ptr<data::WorkshopRepository>>::port("workshopRepositoryProvider");

// The web site whose links open inside the program; none by default (no web link is ours).
inline const auto siteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("siteLinksProvider");

// The signed-in user the dashboard greets; none while signed out.
inline const auto homeUserProvider =
    state::Provider<std::optional<domain::UserProfile>>::withDefault("homeUserProvider");

} // namespace zuvo::feature::dashboard
