#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/part_records.h"

#include <memory>

namespace zuvo::api {

// What each call of PartCategoryApi sends.
struct PartCategoryEndpoints {
    static constexpr Endpoint<PartCategoriesIndex200Response> partCategoriesIndex{
        "GET", "/v1/part-categories", Access::open};
    static constexpr EndpointInfo all[]{partCategoriesIndex};
};

// The part category tree; public, never sends a token.
class PartCategoryApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<PartCategoriesIndex200Response> partCategoriesIndex() const {
        return call(PartCategoryEndpoints::partCategoriesIndex);
    }
};

} // namespace zuvo::api
