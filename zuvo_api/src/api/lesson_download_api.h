/*
 * Describes the POST that grants a download and the DELETE that gives it back; both share one path
 * and need the bearer token, so only the method tells them apart.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_playback_records.h"

namespace zuvo::api {

// Granting a lesson for offline viewing and giving it back.
struct LessonDownloadApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<LessonsDownload201Response, Path<qint64>, OfflineDownloadRequest>
        lessonsDownload{"POST", "/v1/lessons/{lesson}/download", Access::bearer};
    // The device travels in the query here, while the grant above takes a request body.
    static constexpr Endpoint<LessonsDownloadRelease200Response, Path<qint64>, QueryBuilder>
        lessonsDownloadRelease{"DELETE", "/v1/lessons/{lesson}/download", Access::bearer};
    static constexpr EndpointInfo all[]{lessonsDownload, lessonsDownloadRelease};

    // The key always goes out: "a1" gives device_uid=a1.
    static QueryBuilder lessonsDownloadReleaseQuery(QString deviceUid) {
        return QueryBuilder().always("device_uid", deviceUid);
    }
};

} // namespace zuvo::api
