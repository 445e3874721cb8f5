#pragma once

#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_feature_catalog/src/course_detail_providers.h"
#include "zuvo_state/src/async_value.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::catalog {

inline const auto catalogRepositoryProvider =
    state::Provider<std::shared_ptr<data::CatalogRepository>>::port("catalogRepositoryProvider");

// The service's label table, fetched once per run; a failed fetch gives an empty table.
inline const state::FutureProvider<domain::EnumLabels> enumLabelsProvider{
    "enumLabelsProvider", [](state::Ref& ref) -> QCoro::Task<domain::EnumLabels> {
        auto meta = ref.watch(metaRepositoryProvider);
        auto enumsTask = meta->enums();
        auto labels = co_await std::move(enumsTask);
        co_return labels.isOk() ? labels.value() : domain::EnumLabels{};
    }};

} // namespace zuvo::feature::catalog
