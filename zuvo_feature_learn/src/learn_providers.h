/*
 * Declares what the lesson player takes from its surroundings, so that an app or a test can supply
 * its own. The catalog, the player factory and the progress and playback repositories are ports
 * without a default here, while screen controls and playback rate come with one.
 */
#pragma once

#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_data/src/playback/playback_repository.h"
#include "zuvo_data/src/queue/progress_repository.h"
#include "zuvo_feature_learn/src/playback_rate.h"
#include "zuvo_player/src/screen_controls.h"
#include "zuvo_player/src/zuvo_player.h"
#include "zuvo_state/src/container.h"

#include <functional>
#include <memory>

namespace zuvo::feature::learn {

// Makes a new player at each call; the caller owns it and disposes it.
using PlayerFactory = std::function<std::shared_ptr<player::ZuvoPlayer>()>;

// The ports of the lesson player, bound by the composition root.
inline const auto learnCatalogProvider =
    state::Provider<std::shared_ptr<data::CatalogRepository>>::port("learnCatalogProvider");
// Holds the factory rather than a player: readers may share the function, yet each lesson can get
// and dispose a player of its own.
inline const auto playerFactoryProvider =
    state::Provider<PlayerFactory>::port("playerFactoryProvider");
inline const auto progressRepositoryProvider =
    state::Provider<std::shared_ptr<data::ProgressRepository>>::port("progressRepositoryProvider");
inline const auto playbackRepositoryProvider =
    state::Provider<std::shared_ptr<data::PlaybackRepository>>::port("playbackRepositoryProvider");

// Has a default, unlike the ports, so the player can be used where no screen controls are bound.
inline const state::Provider<std::shared_ptr<player::ScreenControls>> screenControlsProvider{
    "screenControlsProvider", [](state::Ref&) -> std::shared_ptr<player::ScreenControls> {
        return std::make_shared<player::NoScreenControls>();
    }};

// The rate sits in a shared object, so readers given the same pointer see each other's changes.
inline const state::Provider<std::shared_ptr<PlaybackRate>> playbackRateProvider{
    "playbackRateProvider", [](state::Ref&) { return std::make_shared<PlaybackRate>(); }};

} // namespace zuvo::feature::learn
