/*
 * Fetches the learner's badges with a GET that needs no arguments, query or body.
 */
#include "zuvo_api/src/api/badge_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<MeBadges200Response>> BadgeApi::meBadges() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/badges"));
    co_return co_await send<MeBadges200Response>(client_, std::move(op));
}

} // namespace zuvo::api
