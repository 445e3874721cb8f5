/*
 * Gives back a lesson's download: the lesson goes in the path and the device in the query, as the
 * DELETE carries no body.
 */
#include "zuvo_api/src/api/lesson_download_api.h"

namespace zuvo::api {

PendingAnswer<LessonsDownloadRelease200Response>
LessonDownloadApi::lessonsDownloadRelease(qint64 lesson, QString deviceUid) const {
    Operation op = operation(LessonDownloadEndpoints::lessonsDownloadRelease, {lesson});
    op.query.always("device_uid", deviceUid);
    return send(LessonDownloadEndpoints::lessonsDownloadRelease, std::move(op));
}

} // namespace zuvo::api
