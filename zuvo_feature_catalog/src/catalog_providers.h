#pragma once

#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::catalog {

inline const auto catalogRepositoryProvider =
    state::Provider<std::shared_ptr<data::CatalogRepository>>::port("catalogRepositoryProvider");

} // namespace zuvo::feature::catalog
