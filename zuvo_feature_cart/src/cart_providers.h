/*
 * Names the provider through which the checkout controller reads the cart repository for shipping
 * methods and quotes.
 */
#pragma once

#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::cart {

inline const auto cartRepositoryProvider =
    state::Provider<std::shared_ptr<data::CartRepository>>::port("cartRepositoryProvider");

} // namespace zuvo::feature::cart
