#include "zuvo_api/src/api/lesson_download_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<LessonsDownload201Response>>
LessonDownloadApi::lessonsDownload(qint64 lesson, OfflineDownloadRequest body) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/lessons/{lesson}/download"), {lesson});
    op.body(std::move(body));
    co_return co_await send<LessonsDownload201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<LessonsDownloadRelease200Response>>
LessonDownloadApi::lessonsDownloadRelease(qint64 lesson, QString deviceUid) {
    Operation op =
        protectedOperation("DELETE", QStringLiteral("/v1/lessons/{lesson}/download"), {lesson});
    op.query.always("device_uid", deviceUid);
    co_return co_await send<LessonsDownloadRelease200Response>(client_, std::move(op));
}

} // namespace zuvo::api
