/*
 * Describes the badge list as constexpr data, which a caller hands to the inherited call() to send
 * it.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

namespace zuvo::api {

// The learner's badges.
struct BadgeApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeBadges200Response> meBadges{"GET", "/v1/me/badges", Access::bearer};
    static constexpr EndpointInfo all[]{meBadges};
};

} // namespace zuvo::api
