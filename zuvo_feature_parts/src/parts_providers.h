#pragma once

#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_data/src/parts/part_repository.h"
#include "zuvo_state/src/async_value.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::parts {

// The cart the parts shop adds to.
inline const auto partsCartProvider =
    state::Provider<std::shared_ptr<data::CartRepository>>::port("partsCartProvider");
inline const auto partRepositoryProvider =
    state::Provider<std::shared_ptr<data::PartRepository>>::port("partRepositoryProvider");

// The shop's category tree; empty when it could not be loaded.
inline const state::FutureProvider<QList<domain::PartCategory>> partCategoriesProvider{
    "partCategoriesProvider", [](state::Ref& ref) -> QCoro::Task<QList<domain::PartCategory>> {
        auto repository = ref.watch(partRepositoryProvider);
        auto task = repository->categories();
        const auto result = co_await std::move(task);
        co_return result.isOk() ? result.value() : QList<domain::PartCategory>{};
    }};

} // namespace zuvo::feature::parts
