#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// The courses the learner is enrolled in.
class MyCoursesApi {
public:
    explicit MyCoursesApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me/courses?filter= ("all", "learning" or "completed")
    QCoro::Task<ApiResponse<MeCourses200Response>> meCourses(QString filter);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
