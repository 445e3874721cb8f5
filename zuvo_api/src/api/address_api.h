#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <any>
#include <memory>

namespace zuvo::api {

// What each call of AddressApi sends.
struct AddressEndpoints {
    static constexpr Endpoint<AddressesIndex200Response> addressesIndex{"GET", "/v1/addresses",
                                                                        Access::bearer};
    static constexpr Endpoint<AddressesStore201Response> addressesStore{"POST", "/v1/addresses",
                                                                        Access::bearer};
    static constexpr Endpoint<AddressesStore201Response> addressesUpdate{
        "PATCH", "/v1/addresses/{address}", Access::bearer};
    static constexpr Endpoint<QList<std::any>> addressesDestroy{"DELETE", "/v1/addresses/{address}",
                                                                Access::bearer, "List<Object>"};
    static constexpr EndpointInfo all[]{addressesIndex, addressesStore, addressesUpdate,
                                        addressesDestroy};
};

// The caller's address book. Every call carries the token.
class AddressApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<AddressesIndex200Response> addressesIndex() const {
        return call(AddressEndpoints::addressesIndex);
    }
    PendingAnswer<AddressesStore201Response> addressesStore(AddressRequest body) const {
        return call(AddressEndpoints::addressesStore, {}, std::move(body));
    }
    PendingAnswer<AddressesStore201Response> addressesUpdate(qint64 address,
                                                             AddressRequest body) const {
        return call(AddressEndpoints::addressesUpdate, {address}, std::move(body));
    }
    // An empty body gives no data, an empty JSON array an empty
    // list; any other body fails to decode.
    PendingAnswer<QList<std::any>> addressesDestroy(qint64 address) const {
        return call(AddressEndpoints::addressesDestroy, {address});
    }
};

} // namespace zuvo::api
