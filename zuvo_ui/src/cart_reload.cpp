/*
 * Builds the callback that starts a detached cart reload, doing nothing when the container is
 * null.
 */
#include "zuvo_ui/src/cart_reload.h"

#include "zuvo_core/src/detached.h"

namespace zuvo::ui {

std::function<void()> reloadCartAfterWrite(state::ProviderContainer* container) {
    // The raw pointer is captured, so a non-null container has to outlive the callback.
    return [container] {
        if (container) {
            core::runDetached(container->read(cartReloadProvider)(), "cart reload");
        }
    };
}

} // namespace zuvo::ui
