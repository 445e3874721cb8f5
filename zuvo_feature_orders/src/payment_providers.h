#pragma once

#include "zuvo_core/src/delay.h"
#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_data/src/wallet/wallet_repository.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_orders/src/payment_browser.h"
#include "zuvo_state/src/container.h"

#include <chrono>
#include <memory>
#include <vector>

namespace zuvo::feature::orders {

// What the checkout or the wallet hands to the payment page.
using PaymentHandoff = domain::PaymentHandoff;

inline const auto paymentRepositoryProvider =
    state::Provider<std::shared_ptr<data::PaymentRepository>>::port("paymentRepositoryProvider");
// The largest number of status polls of the payment page.
inline const auto maxPollsProvider = state::Provider<int>::withDefault("maxPollsProvider", 20);
// The wait between an answer and the next status poll.
inline const auto pollIntervalProvider = state::Provider<std::chrono::milliseconds>::withDefault(
    "pollIntervalProvider", std::chrono::seconds(3));
inline const auto paymentBrowserProvider =
    state::Provider<std::shared_ptr<PaymentBrowser>>::port("paymentBrowserProvider");
inline const auto gatewayMemoryProvider =
    state::Provider<std::shared_ptr<data::GatewayMemory>>::port("gatewayMemoryProvider");
// A failed wallet top-up is tried again as a new top-up of the same amount.
inline const auto walletRepositoryProvider =
    state::Provider<std::shared_ptr<data::WalletRepository>>::port("walletRepositoryProvider");

// The wait between polls; tests put a clock of their own here.
inline const auto paymentDelayProvider = state::Provider<core::Delay>::withDefault(
    "paymentDelayProvider", core::Delay(&core::timerDelay));

// The desktop payment screen's own overrides: the composition root appends them whole.
inline std::vector<state::Override> desktopPollOverrides() {
    return {maxPollsProvider.overrideWithValue(200)};
}

} // namespace zuvo::feature::orders
