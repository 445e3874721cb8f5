#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/part_records.h"

#include <memory>

namespace zuvo::api {

// The part category tree; public, never sends a token.
class PartCategoryApi {
public:
    explicit PartCategoryApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/part-categories
    QCoro::Task<ApiResponse<PartCategoriesIndex200Response>> partCategoriesIndex();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
