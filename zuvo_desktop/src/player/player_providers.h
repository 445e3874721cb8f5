#pragma once

#include "zuvo_core/src/media_trust.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_feature_learn/src/learn_providers.h"

#include <memory>

namespace zuvo::desktop {

// The engine settings of the desktop build: the media authorities of the build, the cache
// folder for their file, OpenGL when the scene graph draws with it.
MpvEngineConfig desktopEngineConfig();

// A new player over a new engine at each call (the composition root's player factory); its
// stream gate trusts `trust` (none: the trust of the config's media authorities).
feature::learn::PlayerFactory mpvPlayerFactory(MpvEngineConfig config,
                                               std::shared_ptr<core::MediaTrust> trust = {});

} // namespace zuvo::desktop
