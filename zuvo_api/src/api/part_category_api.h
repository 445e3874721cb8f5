#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/part_records.h"

namespace zuvo::api {

// The part category tree; public, never sends a token.
struct PartCategoryApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<PartCategoriesIndex200Response> partCategoriesIndex{
        "GET", "/v1/part-categories", Access::open};
    static constexpr EndpointInfo all[]{partCategoriesIndex};
};

} // namespace zuvo::api
