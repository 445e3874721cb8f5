#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// The learning streak and the daily goal.
class StreakApi {
public:
    explicit StreakApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me/streak
    QCoro::Task<ApiResponse<MeStreak200Response>> meStreak();
    // PATCH /v1/me/goal
    QCoro::Task<ApiResponse<MeGoalUpdate200Response>> meGoalUpdate(MeGoalUpdateRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
