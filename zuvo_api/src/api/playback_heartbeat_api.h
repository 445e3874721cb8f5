#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

#include <memory>

namespace zuvo::api {

// What each call of PlaybackHeartbeatApi sends.
struct PlaybackHeartbeatEndpoints {
    static constexpr Endpoint<PlaybackHeartbeat200Response> playbackHeartbeat{
        "POST", "/v1/playback/{session}/heartbeat", Access::open};
    static constexpr EndpointInfo all[]{playbackHeartbeat};
};

// Heartbeats of a playback session. Public: the session travels in the path and its
// playback token in the body.
class PlaybackHeartbeatApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<PlaybackHeartbeat200Response> playbackHeartbeat(QString session,
                                                                  HeartbeatRequest body) const {
        return call(PlaybackHeartbeatEndpoints::playbackHeartbeat, {std::move(session)},
                    std::move(body));
    }
};

} // namespace zuvo::api
