#pragma once

#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_data/src/meta/meta_repository.h"
#include "zuvo_state/src/container.h"

#include <QSet>
#include <memory>
#include <optional>

namespace zuvo::feature::catalog {

inline const auto reviewRepositoryProvider =
    state::Provider<std::shared_ptr<data::ReviewRepository>>::port("reviewRepositoryProvider");
// The cart the course page adds to.
inline const auto catalogCartProvider =
    state::Provider<std::shared_ptr<data::CartRepository>>::port("catalogCartProvider");
inline const auto metaRepositoryProvider =
    state::Provider<std::shared_ptr<data::MetaRepository>>::port("metaRepositoryProvider");
// The purchasable ids of the courses in the cart; none while no cart is known.
inline const auto cartCourseIdsProvider =
    state::Provider<std::optional<QSet<qint64>>>::withDefault("cartCourseIdsProvider");

} // namespace zuvo::feature::catalog
