/*
 * Describes the global search request and builds its query from the search text alone.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

namespace zuvo::api {

// The global search.
struct SearchApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<Search200Response, Path<>, QueryBuilder> search{"GET", "/v1/search",
                                                                              Access::bearer};
    static constexpr EndpointInfo all[]{search};

    // "types" always goes out bare.
    static QueryBuilder searchQuery(QString q) {
        // The empty optional holds no value, yet always() keeps the key; given() is for parameters
        // that are left out when unset.
        return QueryBuilder().always("q", q).always("types", std::optional<QString>());
    }
};

} // namespace zuvo::api
