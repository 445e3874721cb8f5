#pragma once

// Playback sessions, heartbeats, lesson progress, and lesson download grants and releases.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// ---- Playback session ----------------------------------------------------------------------

struct PlaybackRequest {
    QString deviceUid{};
    Platform platform{};
    std::optional<QString> appVersion{};

    ZUVO_WIRE_RECORD(PlaybackRequest, w::required("device_uid", &PlaybackRequest::deviceUid),
                     w::required("platform", &PlaybackRequest::platform),
                     w::optional("app_version", &PlaybackRequest::appVersion))
};

// The text laid over the playing video.
struct PlaybackWatermark {
    QString text{};
    WireNumber opacity{};
    qint64 periodSeconds = 0;

    ZUVO_WIRE_RECORD(PlaybackWatermark, w::required("text", &PlaybackWatermark::text),
                     w::required("opacity", &PlaybackWatermark::opacity),
                     w::required("period_seconds", &PlaybackWatermark::periodSeconds))
};

// The playback policy of both the playback and the download grant.
struct LessonsDownload201ResponseDataPolicy {
    std::optional<qint64> maxHeight{};

    ZUVO_WIRE_RECORD(LessonsDownload201ResponseDataPolicy,
                     w::nullable("max_height", &LessonsDownload201ResponseDataPolicy::maxHeight))
};

// The session grant.
struct LessonsPlayback201ResponseData {
    QString session{};
    QString token{};
    QString masterUrl{};
    QString expiresAt{};
    qint64 heartbeatSeconds = 0;
    QList<qint64> renditions{};
    std::optional<PlaybackWatermark> watermark{};
    LessonsDownload201ResponseDataPolicy policy{};

    using R = LessonsPlayback201ResponseData;
    ZUVO_WIRE_RECORD(LessonsPlayback201ResponseData, w::required("session", &R::session),
                     w::required("token", &R::token), w::required("master_url", &R::masterUrl),
                     w::required("expires_at", &R::expiresAt),
                     w::required("heartbeat_seconds", &R::heartbeatSeconds),
                     w::required("renditions", &R::renditions),
                     w::nullable("watermark", &R::watermark), w::required("policy", &R::policy))
};

using LessonsPlayback201Response =
    DataReply<"LessonsPlayback201Response", LessonsPlayback201ResponseData>;

// ---- Heartbeats and progress ---------------------------------------------------------------

struct HeartbeatRequest {
    qint64 positionSeconds = 0;
    qint64 watchedDeltaSeconds = 0;
    std::optional<QString> token{};

    ZUVO_WIRE_RECORD(HeartbeatRequest,
                     w::required("position_seconds", &HeartbeatRequest::positionSeconds),
                     w::required("watched_delta_seconds", &HeartbeatRequest::watchedDeltaSeconds),
                     w::optional("token", &HeartbeatRequest::token))
};

struct PlaybackHeartbeat200ResponseData {
    QString expiresAt{};
    qint64 heartbeatSeconds = 0;
    bool lessonCompleted = false;
    std::optional<qint64> courseProgressPct{};

    using R = PlaybackHeartbeat200ResponseData;
    ZUVO_WIRE_RECORD(PlaybackHeartbeat200ResponseData, w::required("expires_at", &R::expiresAt),
                     w::required("heartbeat_seconds", &R::heartbeatSeconds),
                     w::required("lesson_completed", &R::lessonCompleted),
                     w::nullable("course_progress_pct", &R::courseProgressPct))
};

using PlaybackHeartbeat200Response =
    DataReply<"PlaybackHeartbeat200Response", PlaybackHeartbeat200ResponseData>;

struct LessonProgressRequest {
    qint64 positionSeconds = 0;
    qint64 watchedDeltaSeconds = 0;

    ZUVO_WIRE_RECORD(LessonProgressRequest,
                     w::required("position_seconds", &LessonProgressRequest::positionSeconds),
                     w::required("watched_delta_seconds",
                                 &LessonProgressRequest::watchedDeltaSeconds))
};

struct LessonsProgress200ResponseData {
    qint64 lessonId = 0;
    bool lessonCompleted = false;
    qint64 lastPositionSeconds = 0;
    qint64 courseProgressPct = 0;
    bool courseCompleted = false;

    using R = LessonsProgress200ResponseData;
    ZUVO_WIRE_RECORD(LessonsProgress200ResponseData, w::required("lesson_id", &R::lessonId),
                     w::required("lesson_completed", &R::lessonCompleted),
                     w::required("last_position_seconds", &R::lastPositionSeconds),
                     w::required("course_progress_pct", &R::courseProgressPct),
                     w::required("course_completed", &R::courseCompleted))
};

using LessonsProgress200Response =
    DataReply<"LessonsProgress200Response", LessonsProgress200ResponseData>;

// ---- Download grant and release ------------------------------------------------------------

struct OfflineDownloadRequest {
    QString deviceUid{};

    ZUVO_WIRE_RECORD(OfflineDownloadRequest,
                     w::required("device_uid", &OfflineDownloadRequest::deviceUid))
};

// The download grant; unlike the playback grant its watermark is never null.
struct LessonsDownload201ResponseData {
    QString manifest{};
    PlaybackWatermark watermark{};
    LessonsDownload201ResponseDataPolicy policy{};

    ZUVO_WIRE_RECORD(LessonsDownload201ResponseData,
                     w::required("manifest", &LessonsDownload201ResponseData::manifest),
                     w::required("watermark", &LessonsDownload201ResponseData::watermark),
                     w::required("policy", &LessonsDownload201ResponseData::policy))
};

using LessonsDownload201Response =
    DataReply<"LessonsDownload201Response", LessonsDownload201ResponseData>;

struct LessonsDownloadRelease200ResponseData {
    qint64 released = 0;

    ZUVO_WIRE_RECORD(LessonsDownloadRelease200ResponseData,
                     w::required("released", &LessonsDownloadRelease200ResponseData::released))
};

using LessonsDownloadRelease200Response =
    DataReply<"LessonsDownloadRelease200Response", LessonsDownloadRelease200ResponseData>;

} // namespace zuvo::api
