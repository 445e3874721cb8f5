#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <any>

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

} // namespace zuvo::api
