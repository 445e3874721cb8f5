#pragma once

#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_state/src/container.h"

#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::learn {

// The cache cap until the learner chooses one.
inline constexpr qint64 kDefaultCacheCapBytes = 21474836480; // 20 GiB

// Stores a new cache cap in bytes, then keeps the copies within it.
using SetCacheCap = std::function<QCoro::Task<>(qint64)>;

// The cache cap in bytes, bound by the composition root to the stored preference.
inline const state::Provider<qint64> cacheCapProvider{
    "cacheCapProvider", [](state::Ref&) { return kDefaultCacheCapBytes; }};

// None: there is no download service to keep within a cap.
inline const state::Provider<std::optional<SetCacheCap>> setCacheCapProvider{
    "setCacheCapProvider", [](state::Ref&) { return std::optional<SetCacheCap>{}; }};

} // namespace zuvo::feature::learn
