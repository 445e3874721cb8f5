#pragma once

#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_data/src/parts/part_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::parts {

// The cart the parts shop adds to.
inline const auto partsCartProvider =
    state::Provider<std::shared_ptr<data::CartRepository>>::port("partsCartProvider");
inline const auto partRepositoryProvider =
    state::Provider<std::shared_ptr<data::PartRepository>>::port("partRepositoryProvider");

} // namespace zuvo::feature::parts
