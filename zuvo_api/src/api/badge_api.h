#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// The learner's badges.
class BadgeApi {
public:
    explicit BadgeApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me/badges
    QCoro::Task<ApiResponse<MeBadges200Response>> meBadges();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
