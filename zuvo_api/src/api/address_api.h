#pragma once

// The address book and the provinces and cities it is written in.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <any>
#include <optional>

namespace zuvo::api {

// The caller's address book. Every call carries the token.
struct AddressApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<AddressesIndex200Response> addressesIndex{"GET", "/v1/addresses",
                                                                        Access::bearer};
    static constexpr Endpoint<AddressesStore201Response, Path<>, AddressRequest> addressesStore{
        "POST", "/v1/addresses", Access::bearer};
    static constexpr Endpoint<AddressesStore201Response, Path<qint64>, AddressRequest>
        addressesUpdate{"PATCH", "/v1/addresses/{address}", Access::bearer};
    // An empty body gives no data, an empty JSON array an empty
    // list; any other body fails to decode.
    static constexpr Endpoint<QList<std::any>, Path<qint64>> addressesDestroy{
        "DELETE", "/v1/addresses/{address}", Access::bearer, "List<Object>"};
    static constexpr EndpointInfo all[]{addressesIndex, addressesStore, addressesUpdate,
                                        addressesDestroy};
};

// Provinces and their cities; public, never sends a token.
struct GeographyApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<ProvincesIndex200Response> provincesIndex{"GET", "/v1/provinces",
                                                                        Access::open};
    static constexpr Endpoint<ProvincesCities200Response, Path<qint64>, QueryBuilder>
        provincesCities{"GET", "/v1/provinces/{province}/cities", Access::open};
    static constexpr EndpointInfo all[]{provincesIndex, provincesCities};

    // "q" only when given.
    static QueryBuilder provincesCitiesQuery(std::optional<QString> q) {
        return QueryBuilder().given("q", q);
    }
};

} // namespace zuvo::api
