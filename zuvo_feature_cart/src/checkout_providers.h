/*
 * Declares the four ports through which checkout code reaches addresses, payments, orders and
 * gateway memory. No builder is given here, only a name, so the container supplies each shared
 * pointer through an override, as the address tests do; inline makes every including file share
 * one provider object.
 */
#pragma once

#include "zuvo_data/src/addresses/address_repository.h"
#include "zuvo_data/src/orders/order_repository.h"
#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::cart {

inline const auto addressRepositoryProvider =
    state::Provider<std::shared_ptr<data::AddressRepository>>::port("addressRepositoryProvider");
inline const auto paymentRepositoryProvider =
    state::Provider<std::shared_ptr<data::PaymentRepository>>::port("paymentRepositoryProvider");
inline const auto orderRepositoryProvider =
    state::Provider<std::shared_ptr<data::OrderRepository>>::port("orderRepositoryProvider");
inline const auto gatewayMemoryProvider =
    state::Provider<std::shared_ptr<data::GatewayMemory>>::port("gatewayMemoryProvider");

} // namespace zuvo::feature::cart
