#pragma once

#include "zuvo_state/src/container.h"

#include <functional>
#include <qcoro/qcorotask.h>

namespace zuvo::ui {

// Loads the program's cart (and its badge) again after a page wrote to it, however the write
// ended.
using CartReload = std::function<QCoro::Task<>()>;
inline const auto cartReloadProvider = state::Provider<CartReload>::port("cartReloadProvider");

// What a page runs once a cart write it started has ended: the reload, left to finish on its
// own. The port is read then, so a page made before the program's overrides still finds it.
std::function<void()> reloadCartAfterWrite(state::ProviderContainer* container);

} // namespace zuvo::ui
