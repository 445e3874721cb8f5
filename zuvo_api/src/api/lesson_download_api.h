#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

#include <memory>

namespace zuvo::api {

// What each call of LessonDownloadApi sends.
struct LessonDownloadEndpoints {
    static constexpr Endpoint<LessonsDownload201Response> lessonsDownload{
        "POST", "/v1/lessons/{lesson}/download", Access::bearer};
    static constexpr Endpoint<LessonsDownloadRelease200Response> lessonsDownloadRelease{
        "DELETE", "/v1/lessons/{lesson}/download", Access::bearer};
    static constexpr EndpointInfo all[]{lessonsDownload, lessonsDownloadRelease};
};

// Granting a lesson for offline viewing and giving it back.
class LessonDownloadApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<LessonsDownload201Response> lessonsDownload(qint64 lesson,
                                                              OfflineDownloadRequest body) const {
        return call(LessonDownloadEndpoints::lessonsDownload, {lesson}, std::move(body));
    }
    PendingAnswer<LessonsDownloadRelease200Response>
    lessonsDownloadRelease(qint64 lesson, QString deviceUid) const {
        return call(LessonDownloadEndpoints::lessonsDownloadRelease, {lesson},
                    QueryBuilder().always("device_uid", deviceUid));
    }
};

} // namespace zuvo::api
