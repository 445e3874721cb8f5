#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// What each call of BadgeApi sends.
struct BadgeEndpoints {
    static constexpr Endpoint<MeBadges200Response> meBadges{"GET", "/v1/me/badges", Access::bearer};
    static constexpr EndpointInfo all[]{meBadges};
};

// The learner's badges.
class BadgeApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MeBadges200Response> meBadges() const { return call(BadgeEndpoints::meBadges); }
};

} // namespace zuvo::api
