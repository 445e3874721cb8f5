#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/address_records.h"

#include <any>
#include <memory>

namespace zuvo::api {

// The caller's address book. Every call carries the token.
class AddressApi {
public:
    explicit AddressApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/addresses
    QCoro::Task<ApiResponse<AddressesIndex200Response>> addressesIndex();
    // POST /v1/addresses
    QCoro::Task<ApiResponse<AddressesStore201Response>> addressesStore(AddressRequest body);
    // PATCH /v1/addresses/{address}
    QCoro::Task<ApiResponse<AddressesStore201Response>> addressesUpdate(qint64 address,
                                                                        AddressRequest body);
    // DELETE /v1/addresses/{address}. An empty body gives no data, an empty JSON array an empty
    // list; any other body fails to decode.
    QCoro::Task<ApiResponse<QList<std::any>>> addressesDestroy(qint64 address);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
