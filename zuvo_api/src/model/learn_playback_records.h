/*
 * Describes the request and reply bodies for playing a lesson, reporting progress and keeping a
 * lesson offline. A playback request yields a session grant with a token, an expiry and a
 * heartbeat interval; heartbeats then report the position and bring back a fresh expiry and
 * interval. Progress can also be reported without a token, through a smaller request. The
 * watermark and policy structs come first because both the playback and the download grant hold
 * them.
 */
#pragma once

// Playback sessions, heartbeats, lesson progress, and lesson download grants and releases.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// ---- Playback session ----------------------------------------------------------------------

struct PlaybackRequest {
    ZUVO_WIRE_FIELDS(PlaybackRequest);
    ZUVO_WIRE_REQUIRED(QString, deviceUid, "device_uid");
    ZUVO_WIRE_REQUIRED(Platform, platform, "platform");
    // Optional and not nullable: the request is complete without this key.
    ZUVO_WIRE_OPTIONAL(QString, appVersion, "app_version");
};

// The text laid over the playing video.
struct PlaybackWatermark {
    ZUVO_WIRE_FIELDS(PlaybackWatermark);
    ZUVO_WIRE_REQUIRED(QString, text, "text");
    // A WireNumber because an opacity can be a fraction such as 0.5, which a qint64 would lose.
    ZUVO_WIRE_REQUIRED(WireNumber, opacity, "opacity");
    ZUVO_WIRE_REQUIRED(qint64, periodSeconds, "period_seconds");
};

// The playback policy of both the playback and the download grant.
struct LessonsDownload201ResponseDataPolicy {
    ZUVO_WIRE_FIELDS(LessonsDownload201ResponseDataPolicy);
    // Null carries no height at all, so it must not be read as a limit of 0.
    ZUVO_WIRE_NULLABLE(qint64, maxHeight, "max_height");
};

// The session grant.
struct LessonsPlayback201ResponseData {
    ZUVO_WIRE_FIELDS(LessonsPlayback201ResponseData);
    ZUVO_WIRE_REQUIRED(QString, session, "session");
    ZUVO_WIRE_REQUIRED(QString, token, "token");
    ZUVO_WIRE_REQUIRED(QString, masterUrl, "master_url");
    ZUVO_WIRE_REQUIRED(QString, expiresAt, "expires_at");
    ZUVO_WIRE_REQUIRED(qint64, heartbeatSeconds, "heartbeat_seconds");
    ZUVO_WIRE_REQUIRED(QList<qint64>, renditions, "renditions");
    ZUVO_WIRE_NULLABLE(PlaybackWatermark, watermark, "watermark");
    ZUVO_WIRE_REQUIRED(LessonsDownload201ResponseDataPolicy, policy, "policy");
};

using LessonsPlayback201Response =
    DataReply<"LessonsPlayback201Response", LessonsPlayback201ResponseData>;

// ---- Heartbeats and progress ---------------------------------------------------------------

struct HeartbeatRequest {
    ZUVO_WIRE_FIELDS(HeartbeatRequest);
    ZUVO_WIRE_REQUIRED(qint64, positionSeconds, "position_seconds");
    // Independent of the position. After a jump from 100 to 400 and ten seconds of play, the
    // position is 410 but the watched time grew by 10, so one cannot be derived from the other.
    ZUVO_WIRE_REQUIRED(qint64, watchedDeltaSeconds, "watched_delta_seconds");
    ZUVO_WIRE_OPTIONAL(QString, token, "token");
};

// Repeats expires_at and heartbeat_seconds from the session grant, so the holder of a session can
// replace both values after each beat.
struct PlaybackHeartbeat200ResponseData {
    ZUVO_WIRE_FIELDS(PlaybackHeartbeat200ResponseData);
    ZUVO_WIRE_REQUIRED(QString, expiresAt, "expires_at");
    ZUVO_WIRE_REQUIRED(qint64, heartbeatSeconds, "heartbeat_seconds");
    ZUVO_WIRE_REQUIRED(bool, lessonCompleted, "lesson_completed");
    // Nullable here but required in the progress reply; keep the last known percentage on null
    // instead of showing 0.
    ZUVO_WIRE_NULLABLE(qint64, courseProgressPct, "course_progress_pct");
};

using PlaybackHeartbeat200Response =
    DataReply<"PlaybackHeartbeat200Response", PlaybackHeartbeat200ResponseData>;

// The heartbeat's two numbers without its optional token.
struct LessonProgressRequest {
    ZUVO_WIRE_FIELDS(LessonProgressRequest);
    ZUVO_WIRE_REQUIRED(qint64, positionSeconds, "position_seconds");
    ZUVO_WIRE_REQUIRED(qint64, watchedDeltaSeconds, "watched_delta_seconds");
};

struct LessonsProgress200ResponseData {
    ZUVO_WIRE_FIELDS(LessonsProgress200ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, lessonId, "lesson_id");
    ZUVO_WIRE_REQUIRED(bool, lessonCompleted, "lesson_completed");
    ZUVO_WIRE_REQUIRED(qint64, lastPositionSeconds, "last_position_seconds");
    ZUVO_WIRE_REQUIRED(qint64, courseProgressPct, "course_progress_pct");
    ZUVO_WIRE_REQUIRED(bool, courseCompleted, "course_completed");
};

using LessonsProgress200Response =
    DataReply<"LessonsProgress200Response", LessonsProgress200ResponseData>;

// ---- Download grant and release ------------------------------------------------------------

struct OfflineDownloadRequest {
    ZUVO_WIRE_FIELDS(OfflineDownloadRequest);
    ZUVO_WIRE_REQUIRED(QString, deviceUid, "device_uid");
};

// The download grant; unlike the playback grant its watermark is never null.
struct LessonsDownload201ResponseData {
    ZUVO_WIRE_FIELDS(LessonsDownload201ResponseData);
    ZUVO_WIRE_REQUIRED(QString, manifest, "manifest");
    ZUVO_WIRE_REQUIRED(PlaybackWatermark, watermark, "watermark");
    ZUVO_WIRE_REQUIRED(LessonsDownload201ResponseDataPolicy, policy, "policy");
};

using LessonsDownload201Response =
    DataReply<"LessonsDownload201Response", LessonsDownload201ResponseData>;

struct LessonsDownloadRelease200ResponseData {
    ZUVO_WIRE_FIELDS(LessonsDownloadRelease200ResponseData);
    // A number and not a flag, so 0 is a valid value and differs from a missing key.
    ZUVO_WIRE_REQUIRED(qint64, released, "released");
};

using LessonsDownloadRelease200Response =
    DataReply<"LessonsDownloadRelease200Response", LessonsDownloadRelease200ResponseData>;

} // namespace zuvo::api
