#pragma once

#include "zuvo_data/src/offline/offline_downloads.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::learn {

// Offline copies of lessons; none: offline downloads are not available on this device.
inline const state::Provider<std::shared_ptr<data::OfflineDownloads>> offlineDownloadsProvider{
    "offlineDownloadsProvider",
    [](state::Ref&) { return std::shared_ptr<data::OfflineDownloads>{}; }};

// The watermark of the last streamed lesson, shown over local copies; none: not remembered.
inline const state::Provider<std::shared_ptr<data::WatermarkMemory>> watermarkMemoryProvider{
    "watermarkMemoryProvider",
    [](state::Ref&) { return std::shared_ptr<data::WatermarkMemory>{}; }};

} // namespace zuvo::feature::learn
