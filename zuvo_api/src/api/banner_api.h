#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"

#include <memory>

namespace zuvo::api {

// Campaign banners (public).
class BannerApi {
public:
    explicit BannerApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/banners?placement=, without the token
    QCoro::Task<ApiResponse<BannersIndex200Response>> bannersIndex(QString placement);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
