/*
 * Reads the learning streak and updates the daily goal through protected operations, the update
 * carrying the change as its body.
 */
#include "zuvo_api/src/api/streak_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<MeStreak200Response>> StreakApi::meStreak() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/streak"));
    co_return co_await send<MeStreak200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeGoalUpdate200Response>>
StreakApi::meGoalUpdate(MeGoalUpdateRequest body) {
    Operation op = protectedOperation("PATCH", QStringLiteral("/v1/me/goal"));
    // Must come before send(), which takes the operation over.
    op.body(std::move(body));
    co_return co_await send<MeGoalUpdate200Response>(client_, std::move(op));
}

} // namespace zuvo::api
