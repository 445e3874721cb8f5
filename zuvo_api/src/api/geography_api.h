#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <memory>
#include <optional>

namespace zuvo::api {

// What each call of GeographyApi sends.
struct GeographyEndpoints {
    static constexpr Endpoint<ProvincesIndex200Response> provincesIndex{"GET", "/v1/provinces",
                                                                        Access::open};
    static constexpr Endpoint<ProvincesCities200Response> provincesCities{
        "GET", "/v1/provinces/{province}/cities", Access::open};
    static constexpr EndpointInfo all[]{provincesIndex, provincesCities};
};

// Provinces and their cities; public, never sends a token.
class GeographyApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<ProvincesIndex200Response> provincesIndex() const {
        return call(GeographyEndpoints::provincesIndex);
    }
    // "q" only when given.
    PendingAnswer<ProvincesCities200Response>
    provincesCities(qint64 province, std::optional<QString> q = std::nullopt) const {
        return call(GeographyEndpoints::provincesCities, {province}, QueryBuilder().given("q", q));
    }
};

} // namespace zuvo::api
