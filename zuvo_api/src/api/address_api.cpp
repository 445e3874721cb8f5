/*
 * Sends the address-book requests as coroutines: each method names an HTTP method and a path, adds
 * the id or the body it needs, and awaits send, which decodes the answer into the type it is
 * given.
 */
#include "zuvo_api/src/api/address_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<AddressesIndex200Response>> AddressApi::addressesIndex() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/addresses"));
    co_return co_await send<AddressesIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<AddressesStore201Response>>
AddressApi::addressesStore(AddressRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/addresses"));
    op.body(std::move(body));
    co_return co_await send<AddressesStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<AddressesStore201Response>>
AddressApi::addressesUpdate(qint64 address, AddressRequest body) {
    // The id fills "{address}" when the request is built, so 7 gives "/v1/addresses/7".
    Operation op =
        protectedOperation("PATCH", QStringLiteral("/v1/addresses/{address}"), {address});
    op.body(std::move(body));
    co_return co_await send<AddressesStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<QList<std::any>>> AddressApi::addressesDestroy(qint64 address) {
    Operation op =
        protectedOperation("DELETE", QStringLiteral("/v1/addresses/{address}"), {address});
    // The decode name is spelled out because decodeAnswer can only supply one itself for a record.
    co_return co_await send<QList<std::any>>(client_, std::move(op),
                                             QStringLiteral("List<Object>"));
}

} // namespace zuvo::api
