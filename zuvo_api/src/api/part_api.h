#pragma once

// The parts shop: its catalogue and its category tree.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/part_records.h"

#include <QList>
#include <optional>

namespace zuvo::api {

// The parts catalogue; public, never sends a token.
struct PartApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // Parts per list page; not an argument.
    static constexpr qint64 pageSize = 24;

    static constexpr Endpoint<PartsIndex200Response, Path<>, QueryBuilder> partsIndex{
        "GET", "/v1/parts", Access::open};
    static constexpr Endpoint<PartsShow200Response, Path<QString>> partsShow{
        "GET", "/v1/parts/{sku}", Access::open};
    static constexpr EndpointInfo all[]{partsIndex, partsShow};

    // "q", "category", "sub", "min" and "max" go out as bare keys when absent; "brand[]"
    // and "stock" only when given.
    static QueryBuilder partsIndexQuery(std::optional<QString> q, std::optional<QString> category,
                                        std::optional<QString> sub,
                                        std::optional<QList<QString>> brands,
                                        std::optional<qint64> min, std::optional<qint64> max,
                                        std::optional<bool> stock, PartSort sort, qint64 page) {
        return QueryBuilder()
            .always("q", q)
            .always("category", category)
            .always("sub", sub)
            .given("brand[]", brands)
            .always("min", min)
            .always("max", max)
            .given("stock", stock)
            .always("sort", sort)
            .always("page", page)
            .always("per_page", pageSize);
    }
};

// The part category tree; public, never sends a token.
struct PartCategoryApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<PartCategoriesIndex200Response> partCategoriesIndex{
        "GET", "/v1/part-categories", Access::open};
    static constexpr EndpointInfo all[]{partCategoriesIndex};
};

} // namespace zuvo::api
