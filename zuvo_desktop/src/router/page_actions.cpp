#include "zuvo_desktop/src/router/page_actions.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/outside_link.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/host_providers.h"
#include "zuvo_desktop/src/router/desktop_pages.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_dashboard/src/home_screen.h"
#include "zuvo_feature_dashboard/src/workshop_screen.h"
#include "zuvo_feature_learn/src/quiz_providers.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/certificates_state.h"
#include "zuvo_feature_profile/src/my_courses_state.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zuvo::desktop {

using core::ZuvoRoutes;

}

namespace {

QCoro::Task<> reloadCart(std::shared_ptr<feature::cart::CartController> cart) {
    auto refreshTask = cart->refresh();
    co_await std::move(refreshTask);
}

// After a cart write from a page: the shell's cart (its badge) loads again.
std::function<void()> cartReload(state::ProviderContainer* container) {
    return [container] {
        core::runDetached(reloadCart(container->read(feature::cart::cartProvider)), "cart reload");
    };
}

} // namespace


} // namespace zuvo::desktop
