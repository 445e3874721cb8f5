#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

#include <memory>

namespace zuvo::api {

// The course category tree (public).
class CourseCategoryApi {
public:
    explicit CourseCategoryApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/course-categories, without the token
    QCoro::Task<ApiResponse<CourseCategoriesIndex200Response>> courseCategoriesIndex();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
