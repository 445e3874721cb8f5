#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// What each call of BannerApi sends.
struct BannerEndpoints {
    static constexpr Endpoint<BannersIndex200Response> bannersIndex{"GET", "/v1/banners",
                                                                    Access::open};
    static constexpr EndpointInfo all[]{bannersIndex};
};

// Campaign banners (public).
class BannerApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<BannersIndex200Response> bannersIndex(QString placement) const {
        return call(BannerEndpoints::bannersIndex, {},
                    QueryBuilder().always("placement", placement));
    }
};

} // namespace zuvo::api
