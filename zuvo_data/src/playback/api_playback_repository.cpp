/*
 * Opens playback sessions and reports heartbeats on them. open gathers the device uid, platform
 * and app version, asks for a grant and checks its dates and link before returning a session. beat
 * takes the id and token from that session, so it can only follow a successful open. A required
 * date or link that does not read raises MappingError instead of giving a partly filled value.
 */
#include "zuvo_data/src/playback/api_playback_repository.h"
#include "zuvo_data/src/repository_frame.h"
#include "zuvo_data/src/service_platform.h"

#include "zuvo_core/src/iso_time.h"

#include <QUrl>

namespace zuvo::data {

namespace {

// A date that must read, kept with its own offset.
QDateTime requiredDate(const QString& text) {
    // Not converted to local time, unlike an order's dates.
    if (auto at = core::parseIsoDateTime(text)) {
        return *at;
    }
    throw MappingError(QStringLiteral("not a date: \"%1\"").arg(text));
}

QUrl requiredUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // Empty text is refused explicitly, next to whatever strict parsing rejects.
    if (text.isEmpty() || !url.isValid()) {
        throw MappingError(QStringLiteral("not a link: \"%1\"").arg(text));
    }
    return url;
}

qint64 wholeSeconds(std::chrono::milliseconds d) {
    // Truncated toward zero: 59.9 s is 59.
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

} // namespace

Outcome<domain::PlaybackSession> ApiPlaybackRepository::open(qint64 lessonId) {
    using Session = domain::PlaybackSession;
    // This lambda is a coroutine that reads its captures after suspending, so guarded must keep it
    // alive until the task ends.
    return guarded<Session>([this, lessonId]() -> QCoro::Task<Session> {
        api::PlaybackRequest body;
        // Must finish before the request is made, as the uid is part of the body.
        body.deviceUid = co_await deviceIdentity_->ensure();
        body.platform = servicePlatform(platform_);
        body.appVersion = appVersion_;
        auto pending =
            playbackApi_.call(api::PlaybackApi::lessonsPlayback, lessonId, std::move(body));
        // Copied out by value: the reply is a temporary that is gone after this statement, while
        // grant is read down to the end.
        const auto grant = requireData(co_await std::move(pending)).data;

        // An unreadable expiry fails the whole open, before any session is built.
        requiredDate(grant.expiresAt); // checked, not kept
        Session s;
        s.sessionId = grant.session;
        s.lessonId = lessonId;
        s.token = grant.token;
        s.masterUrl = requiredUrl(grant.masterUrl);
        s.heartbeatInterval = std::chrono::seconds(grant.heartbeatSeconds);
        for (const qint64 height : grant.renditions) {
            s.renditions.append(int(height));
        }
        if (grant.watermark) {
            s.watermark = domain::PlaybackWatermark{
                grant.watermark->text, grant.watermark->opacity.toDouble(),
                std::chrono::seconds(grant.watermark->periodSeconds)};
        }
        // The policy record carries no external-display flag; it stays off.
        if (grant.policy.maxHeight) {
            // With no limit in the grant, the policy keeps its default maximum height.
            s.policy.maxHeight = int(*grant.policy.maxHeight);
        }
        co_return s;
    });
}

Outcome<domain::PlaybackHeartbeat> ApiPlaybackRepository::beat(domain::PlaybackSession session,
                                                               std::chrono::milliseconds position,
                                                               std::chrono::milliseconds watched) {
    return fetched<domain::PlaybackHeartbeat>(
        [this, session, position, watched] {
            api::HeartbeatRequest body;
            // Each value is cut on its own: position 61,900 ms and watched 10,400 ms go out as 61
            // and 10.
            body.positionSeconds = wholeSeconds(position);
            body.watchedDeltaSeconds = wholeSeconds(watched);
            body.token = session.token;
            return heartbeatApi_.call(api::PlaybackHeartbeatApi::playbackHeartbeat,
                                      session.sessionId, std::move(body));
        },
        [](const auto& reply) {
            const auto& r = reply.data;
            domain::PlaybackHeartbeat beat;
            beat.expiresAt = requiredDate(r.expiresAt);
            // Read from each reply, so the service can change the pace from one beat to the next.
            beat.interval = std::chrono::seconds(r.heartbeatSeconds);
            beat.lessonCompleted = r.lessonCompleted;
            // When the reply has no percentage the field stays at its default, which keeps "not
            // told" apart from 0.
            if (r.courseProgressPct) {
                beat.courseProgressPct = int(*r.courseProgressPct);
            }
            return beat;
        });
}

} // namespace zuvo::data
