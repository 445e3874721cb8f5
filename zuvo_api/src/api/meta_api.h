#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/shared_records.h"

#include <memory>

namespace zuvo::api {

// The service's enumeration labels (public).
class MetaApi {
public:
    explicit MetaApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/meta/enums, without the token
    QCoro::Task<ApiResponse<MetaEnums200Response>> metaEnums();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
