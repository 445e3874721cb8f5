#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"

#include <memory>

namespace zuvo::api {

// What each call of CourseCategoryApi sends.
struct CourseCategoryEndpoints {
    static constexpr Endpoint<CourseCategoriesIndex200Response> courseCategoriesIndex{
        "GET", "/v1/course-categories", Access::open};
    static constexpr EndpointInfo all[]{courseCategoriesIndex};
};

// The course category tree (public).
class CourseCategoryApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<CourseCategoriesIndex200Response> courseCategoriesIndex() const {
        return call(CourseCategoryEndpoints::courseCategoriesIndex);
    }
};

} // namespace zuvo::api
