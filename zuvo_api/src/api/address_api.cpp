#include "zuvo_api/src/api/address_api.h"

namespace zuvo::api {

namespace {

// A protected operation: the auth interceptor adds the token.
Operation bearer(QByteArray method, QString path, QList<PathArg> pathArgs = {}) {
    Operation op;
    op.method = std::move(method);
    op.path = std::move(path);
    op.pathArgs = std::move(pathArgs);
    op.secure = true;
    return op;
}

} // namespace

QCoro::Task<ApiResponse<AddressesIndex200Response>> AddressApi::addressesIndex() {
    Operation op = bearer("GET", QStringLiteral("/v1/addresses"));
    co_return co_await send<AddressesIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<AddressesStore201Response>>
AddressApi::addressesStore(AddressRequest body) {
    Operation op = bearer("POST", QStringLiteral("/v1/addresses"));
    op.body(std::move(body));
    co_return co_await send<AddressesStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<AddressesStore201Response>>
AddressApi::addressesUpdate(qint64 address, AddressRequest body) {
    Operation op = bearer("PATCH", QStringLiteral("/v1/addresses/{address}"), {address});
    op.body(std::move(body));
    co_return co_await send<AddressesStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<QList<std::any>>> AddressApi::addressesDestroy(qint64 address) {
    Operation op = bearer("DELETE", QStringLiteral("/v1/addresses/{address}"), {address});
    co_return co_await send<QList<std::any>>(client_, std::move(op),
                                             QStringLiteral("List<Object>"));
}

} // namespace zuvo::api
