/*
 * Declares the banner list and the function that builds its query, whose result follows the
 * endpoint in call().
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

namespace zuvo::api {

// Campaign banners (public).
struct BannerApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<BannersIndex200Response, Path<>, QueryBuilder> bannersIndex{
        "GET", "/v1/banners", Access::open};
    static constexpr EndpointInfo all[]{bannersIndex};

    // A plain text counts as present, so an empty one goes out as "placement=".
    static QueryBuilder bannersIndexQuery(QString placement) {
        return QueryBuilder().always("placement", placement);
    }
};

} // namespace zuvo::api
