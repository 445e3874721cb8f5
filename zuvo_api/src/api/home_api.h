#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// What each call of HomeApi sends.
struct HomeEndpoints {
    static constexpr Endpoint<MeHome200Response> meHome{"GET", "/v1/me/home", Access::bearer};
    static constexpr EndpointInfo all[]{meHome};
};

// The learner's home dashboard.
class HomeApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MeHome200Response> meHome() const { return call(HomeEndpoints::meHome); }
};

} // namespace zuvo::api
