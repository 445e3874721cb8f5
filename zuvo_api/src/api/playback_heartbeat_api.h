#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

#include <memory>

namespace zuvo::api {

// Heartbeats of a playback session. Public: the session travels in the path and its
// playback token in the body.
class PlaybackHeartbeatApi {
public:
    explicit PlaybackHeartbeatApi(std::shared_ptr<HttpClient> client)
        : client_(std::move(client)) {}

    // POST /v1/playback/{session}/heartbeat, without the bearer token
    QCoro::Task<ApiResponse<PlaybackHeartbeat200Response>> playbackHeartbeat(QString session,
                                                                             HeartbeatRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
