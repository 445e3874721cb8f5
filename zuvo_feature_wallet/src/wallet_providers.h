/*
 * Declares the providers through which the wallet code reaches its repositories, the gateway
 * memory and the transaction labels.
 */
#pragma once

#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_data/src/wallet/wallet_repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::wallet {

// The ports get no default here, unlike the labels below, so a container has to bind the ones it
// uses, as the screen tests do with overrideWithValue.
inline const auto paymentRepositoryProvider =
    state::Provider<std::shared_ptr<data::PaymentRepository>>::port("paymentRepositoryProvider");
inline const auto gatewayMemoryProvider =
    state::Provider<std::shared_ptr<data::GatewayMemory>>::port("gatewayMemoryProvider");
inline const auto walletRepositoryProvider =
    state::Provider<std::shared_ptr<data::WalletRepository>>::port("walletRepositoryProvider");
// The labels of wallet transactions; empty until the service's table is bound.
inline const auto walletLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("walletLabelsProvider");

} // namespace zuvo::feature::wallet
