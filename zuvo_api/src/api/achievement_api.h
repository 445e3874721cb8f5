#pragma once

// The learner's achievements: badges, the streak and the daily goal.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

namespace zuvo::api {

// The learner's badges.
struct BadgeApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeBadges200Response> meBadges{"GET", "/v1/me/badges", Access::bearer};
    static constexpr EndpointInfo all[]{meBadges};
};

// The learning streak and the daily goal.
struct StreakApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeStreak200Response> meStreak{"GET", "/v1/me/streak", Access::bearer};
    static constexpr Endpoint<MeGoalUpdate200Response, Path<>, MeGoalUpdateRequest> meGoalUpdate{
        "PATCH", "/v1/me/goal", Access::bearer};
    static constexpr EndpointInfo all[]{meStreak, meGoalUpdate};
};

} // namespace zuvo::api
