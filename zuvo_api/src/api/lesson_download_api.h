#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

#include <memory>

namespace zuvo::api {

// Granting a lesson for offline viewing and giving it back.
class LessonDownloadApi {
public:
    explicit LessonDownloadApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/lessons/{lesson}/download
    QCoro::Task<ApiResponse<LessonsDownload201Response>>
    lessonsDownload(qint64 lesson, OfflineDownloadRequest body);
    // DELETE /v1/lessons/{lesson}/download?device_uid=
    QCoro::Task<ApiResponse<LessonsDownloadRelease200Response>>
    lessonsDownloadRelease(qint64 lesson, QString deviceUid);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
