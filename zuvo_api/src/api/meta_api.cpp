/*
 * Fetches the enumeration labels through a public operation, so no bearer token goes with the
 * call.
 */
#include "zuvo_api/src/api/meta_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<MetaEnums200Response>> MetaApi::metaEnums() {
    Operation op = publicOperation("GET", QStringLiteral("/v1/meta/enums"));
    co_return co_await send<MetaEnums200Response>(client_, std::move(op));
}

} // namespace zuvo::api
