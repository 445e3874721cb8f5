/*
 * Sends one heartbeat of a playback session without a bearer token.
 */
#include "zuvo_api/src/api/playback_heartbeat_api.h"

namespace zuvo::api {

// Both parameters are taken by value, so the coroutine still owns them while it is suspended.
QCoro::Task<ApiResponse<PlaybackHeartbeat200Response>>
PlaybackHeartbeatApi::playbackHeartbeat(QString session, HeartbeatRequest body) {
    Operation op = publicOperation("POST", QStringLiteral("/v1/playback/{session}/heartbeat"),
                                   {std::move(session)});
    op.body(std::move(body));
    co_return co_await send<PlaybackHeartbeat200Response>(client_, std::move(op));
}

} // namespace zuvo::api
