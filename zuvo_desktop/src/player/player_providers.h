#pragma once

#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_state/src/container.h"

#include <memory>
#include <vector>

namespace zuvo::desktop {

// The engine settings of the desktop build: the media authorities of the build, the cache
// folder for their file, OpenGL when the scene graph draws with it.
MpvEngineConfig desktopEngineConfig();

// A new player over a new engine at each call.
feature::learn::PlayerFactory mpvPlayerFactory(MpvEngineConfig config);

// The lesson player's bindings for the composition root: the player factory and the
// remembered watermark.
std::vector<state::Override> lessonPlayerOverrides(std::shared_ptr<data::WatermarkMemory> memory,
                                                   MpvEngineConfig config = desktopEngineConfig());

} // namespace zuvo::desktop
