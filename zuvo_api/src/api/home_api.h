#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// The learner's home dashboard.
class HomeApi {
public:
    explicit HomeApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me/home
    QCoro::Task<ApiResponse<MeHome200Response>> meHome();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
