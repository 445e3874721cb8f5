#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

namespace zuvo::api {

// The learner's home dashboard.
struct HomeApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeHome200Response> meHome{"GET", "/v1/me/home", Access::bearer};
    static constexpr EndpointInfo all[]{meHome};
};

} // namespace zuvo::api
