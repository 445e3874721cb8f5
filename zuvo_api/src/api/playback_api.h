#pragma once

// Watching a lesson: its playback session, the session's heartbeats and its events.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

namespace zuvo::api {

// Opening a playback session for a lesson.
struct PlaybackApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<LessonsPlayback201Response, Path<qint64>, PlaybackRequest>
        lessonsPlayback{"POST", "/v1/lessons/{lesson}/playback", Access::bearer};
    static constexpr EndpointInfo all[]{lessonsPlayback};
};

// Heartbeats of a playback session. Public: the session travels in the path and its
// playback token in the body.
struct PlaybackHeartbeatApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<PlaybackHeartbeat200Response, Path<QString>, HeartbeatRequest>
        playbackHeartbeat{"POST", "/v1/playback/{session}/heartbeat", Access::open};
    static constexpr EndpointInfo all[]{playbackHeartbeat};
};

// The playback-event area of the service; the client calls none of its operations.
struct PlaybackEventApi : ServiceApi {
    using ServiceApi::ServiceApi;
};

} // namespace zuvo::api
