#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_data/src/cart/cart_repository.h"
#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_data/src/meta/meta_repository.h"
#include "zuvo_state/src/async_value.h"
#include "zuvo_state/src/container.h"

#include <QSet>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::catalog {

inline const auto catalogRepositoryProvider =
    state::Provider<std::shared_ptr<data::CatalogRepository>>::port("catalogRepositoryProvider");
inline const auto reviewRepositoryProvider =
    state::Provider<std::shared_ptr<data::ReviewRepository>>::port("reviewRepositoryProvider");
// The cart the catalogue and the course page add to.
inline const auto catalogCartProvider =
    state::Provider<std::shared_ptr<data::CartRepository>>::port("catalogCartProvider");
inline const auto metaRepositoryProvider =
    state::Provider<std::shared_ptr<data::MetaRepository>>::port("metaRepositoryProvider");
// The purchasable ids of the courses in the cart; none while no cart is known.
inline const auto cartCourseIdsProvider =
    state::Provider<std::optional<QSet<qint64>>>::withDefault("cartCourseIdsProvider");
// The public web site the shared course links point to.
inline const auto siteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("siteLinksProvider");

// The service's label table, fetched once per run; a failed fetch gives an empty table.
inline const state::FutureProvider<domain::EnumLabels> enumLabelsProvider{
    "enumLabelsProvider", [](state::Ref& ref) -> QCoro::Task<domain::EnumLabels> {
        auto meta = ref.watch(metaRepositoryProvider);
        auto enumsTask = meta->enums();
        auto labels = co_await std::move(enumsTask);
        co_return labels.isOk() ? labels.value() : domain::EnumLabels{};
    }};

// The top-level categories, fetched once per run; a failed fetch gives none.
inline const state::FutureProvider<QList<domain::CourseCategory>> courseCategoriesProvider{
    "courseCategoriesProvider", [](state::Ref& ref) -> QCoro::Task<QList<domain::CourseCategory>> {
        auto repo = ref.watch(catalogRepositoryProvider);
        auto categoriesTask = repo->categories();
        auto categories = co_await std::move(categoriesTask);
        co_return categories.isOk() ? categories.value() : QList<domain::CourseCategory>{};
    }};

} // namespace zuvo::feature::catalog
