#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

#include <memory>

namespace zuvo::api {

// What each call of PlaybackApi sends.
struct PlaybackEndpoints {
    static constexpr Endpoint<LessonsPlayback201Response> lessonsPlayback{
        "POST", "/v1/lessons/{lesson}/playback", Access::bearer};
    static constexpr EndpointInfo all[]{lessonsPlayback};
};

// Opening a playback session for a lesson.
class PlaybackApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<LessonsPlayback201Response> lessonsPlayback(qint64 lesson,
                                                              PlaybackRequest body) const {
        return call(PlaybackEndpoints::lessonsPlayback, {lesson}, std::move(body));
    }
};

} // namespace zuvo::api
