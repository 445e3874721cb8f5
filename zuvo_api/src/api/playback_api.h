#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

#include <memory>

namespace zuvo::api {

// Opening a playback session for a lesson.
class PlaybackApi {
public:
    explicit PlaybackApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/lessons/{lesson}/playback
    QCoro::Task<ApiResponse<LessonsPlayback201Response>> lessonsPlayback(qint64 lesson,
                                                                         PlaybackRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
