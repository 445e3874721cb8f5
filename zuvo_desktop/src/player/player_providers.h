#pragma once

#include "zuvo_core/src/media_trust.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::desktop {

// The engine settings of the desktop build: the media authorities of the build, the cache
// folder for their file, OpenGL when the scene graph draws with it.
MpvEngineConfig desktopEngineConfig();

// The settings the program's players are made with: desktopEngineConfig() unless the composition
// names other media authorities (a benchmark against the local service).
inline const state::Provider<MpvEngineConfig> mediaEngineConfigProvider{
    "mediaEngineConfigProvider", [](state::Ref&) { return desktopEngineConfig(); }};

// A new player over a new engine at each call (the composition root's player factory); its
// stream gate trusts `trust` (none: the trust of the config's media authorities).
feature::learn::PlayerFactory mpvPlayerFactory(MpvEngineConfig config,
                                               std::shared_ptr<core::MediaTrust> trust = {});

} // namespace zuvo::desktop
