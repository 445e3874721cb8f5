/*
 * Fetches the learner's home dashboard with the bearer token; it takes no arguments, query or
 * body.
 */
#include "zuvo_api/src/api/home_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<MeHome200Response>> HomeApi::meHome() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/home"));
    co_return co_await send<MeHome200Response>(client_, std::move(op));
}

} // namespace zuvo::api
