/*
 * Opens a playback session for a lesson: the lesson fills the path, the request becomes the body,
 * and the bearer token goes along.
 */
#include "zuvo_api/src/api/playback_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<LessonsPlayback201Response>>
PlaybackApi::lessonsPlayback(qint64 lesson, PlaybackRequest body) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/lessons/{lesson}/playback"), {lesson});
    op.body(std::move(body));
    co_return co_await send<LessonsPlayback201Response>(client_, std::move(op));
}

} // namespace zuvo::api
