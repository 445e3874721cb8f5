/*
 * Describes the category request as constexpr data with open access, so operation() leaves its
 * secure flag false and call() needs only the endpoint.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

namespace zuvo::api {

// The course category tree (public).
struct CourseCategoryApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<CourseCategoriesIndex200Response> courseCategoriesIndex{
        "GET", "/v1/course-categories", Access::open};
    static constexpr EndpointInfo all[]{courseCategoriesIndex};
};

} // namespace zuvo::api
