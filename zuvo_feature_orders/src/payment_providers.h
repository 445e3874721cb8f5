#pragma once

#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_feature_orders/src/payment_browser.h"
#include "zuvo_state/src/container.h"

#include <memory>
#include <vector>

namespace zuvo::feature::orders {

inline const auto paymentRepositoryProvider =
    state::Provider<std::shared_ptr<data::PaymentRepository>>::port("paymentRepositoryProvider");
// The largest number of status polls of the payment page.
inline const auto maxPollsProvider = state::Provider<int>::withDefault("maxPollsProvider", 20);
inline const auto paymentBrowserProvider =
    state::Provider<std::shared_ptr<PaymentBrowser>>::port("paymentBrowserProvider");
inline const auto gatewayMemoryProvider =
    state::Provider<std::shared_ptr<data::GatewayMemory>>::port("gatewayMemoryProvider");

// The desktop payment screen's own overrides: the composition root appends them whole.
inline std::vector<state::Override> desktopPollOverrides() {
    return {maxPollsProvider.overrideWithValue(200)};
}

} // namespace zuvo::feature::orders
