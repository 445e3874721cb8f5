#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

namespace zuvo::api {

// Heartbeats of a playback session. Public: the session travels in the path and its
// playback token in the body.
struct PlaybackHeartbeatApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<PlaybackHeartbeat200Response, Path<QString>, HeartbeatRequest>
        playbackHeartbeat{"POST", "/v1/playback/{session}/heartbeat", Access::open};
    static constexpr EndpointInfo all[]{playbackHeartbeat};
};

} // namespace zuvo::api
