/*
 * Describes two public GET calls as compile-time constants, the provinces and one province's
 * cities, and builds the query that the second one takes.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <optional>

namespace zuvo::api {

// Provinces and their cities; public, never sends a token.
struct GeographyApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<ProvincesIndex200Response> provincesIndex{"GET", "/v1/provinces",
                                                                        Access::open};
    // Path<qint64> types the single placeholder: province 8 gives /v1/provinces/8/cities.
    static constexpr Endpoint<ProvincesCities200Response, Path<qint64>, QueryBuilder>
        provincesCities{"GET", "/v1/provinces/{province}/cities", Access::open};
    // Held as EndpointInfo, so endpoints with different template arguments fit in one array.
    static constexpr EndpointInfo all[]{provincesIndex, provincesCities};

    // "q" only when given.
    static QueryBuilder provincesCitiesQuery(std::optional<QString> q) {
        return QueryBuilder().given("q", q);
    }
};

} // namespace zuvo::api
