#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <memory>
#include <optional>

namespace zuvo::api {

// Provinces and their cities; public, never sends a token.
class GeographyApi {
public:
    explicit GeographyApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/provinces
    QCoro::Task<ApiResponse<ProvincesIndex200Response>> provincesIndex();
    // GET /v1/provinces/{province}/cities?q, "q" only when given
    QCoro::Task<ApiResponse<ProvincesCities200Response>>
    provincesCities(qint64 province, std::optional<QString> q = std::nullopt);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
