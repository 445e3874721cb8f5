#pragma once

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

} // namespace zuvo::api
