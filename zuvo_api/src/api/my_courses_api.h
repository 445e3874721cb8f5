#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// What each call of MyCoursesApi sends.
struct MyCoursesEndpoints {
    static constexpr Endpoint<MeCourses200Response> meCourses{"GET", "/v1/me/courses",
                                                              Access::bearer};
    static constexpr EndpointInfo all[]{meCourses};
};

// The courses the learner is enrolled in.
class MyCoursesApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // The filter is "all", "learning" or "completed".
    PendingAnswer<MeCourses200Response> meCourses(QString filter) const {
        return call(MyCoursesEndpoints::meCourses, {}, QueryBuilder().always("filter", filter));
    }
};

} // namespace zuvo::api
