/*
 * Pairs the endpoint constants for the streak and the daily goal with a class whose methods pass
 * them to call() and return the pending answer.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// What each call of StreakApi sends.
struct StreakEndpoints {
    static constexpr Endpoint<MeStreak200Response> meStreak{"GET", "/v1/me/streak", Access::bearer};
    static constexpr Endpoint<MeGoalUpdate200Response> meGoalUpdate{"PATCH", "/v1/me/goal",
                                                                    Access::bearer};
    static constexpr EndpointInfo all[]{meStreak, meGoalUpdate};
};

// The learning streak and the daily goal.
class StreakApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MeStreak200Response> meStreak() const { return call(StreakEndpoints::meStreak); }
    PendingAnswer<MeGoalUpdate200Response> meGoalUpdate(MeGoalUpdateRequest body) const {
        // The empty braces are the path arguments: this path has none, but their place must be
        // filled because the body comes third.
        return call(StreakEndpoints::meGoalUpdate, {}, std::move(body));
    }
};

} // namespace zuvo::api
