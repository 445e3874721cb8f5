#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

namespace zuvo::api {

// The courses the learner is enrolled in.
struct MyCoursesApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeCourses200Response, Path<>, QueryBuilder> meCourses{
        "GET", "/v1/me/courses", Access::bearer};
    static constexpr EndpointInfo all[]{meCourses};

    // The filter is "all", "learning" or "completed".
    static QueryBuilder meCoursesQuery(QString filter) {
        return QueryBuilder().always("filter", filter);
    }
};

} // namespace zuvo::api
