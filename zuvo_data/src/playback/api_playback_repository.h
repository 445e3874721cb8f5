/*
 * Declares a playback repository that works over two API clients, one to open a session and one
 * for its heartbeats. The device identity, platform and app version are used only by open. No
 * session is kept in the object: the caller holds what open returned and passes it to each beat.
 */
#pragma once

#include "zuvo_api/src/api/playback_api.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/playback/playback_repository.h"
#include "zuvo_domain/src/platform/platform.h"

#include <memory>

namespace zuvo::data {

// The session token goes only into the returned session and the heartbeat body; it is never
// stored or logged here.
class ApiPlaybackRepository final : public PlaybackRepository {
public:
    ApiPlaybackRepository(api::PlaybackApi playbackApi, api::PlaybackHeartbeatApi heartbeatApi,
                          std::shared_ptr<DeviceIdentity> deviceIdentity,
                          domain::ZuvoPlatform platform, QString appVersion)
        : playbackApi_(std::move(playbackApi)), heartbeatApi_(std::move(heartbeatApi)),
          deviceIdentity_(std::move(deviceIdentity)), platform_(platform),
          appVersion_(std::move(appVersion)) {}

    Outcome<domain::PlaybackSession> open(qint64 lessonId) override;
    Outcome<domain::PlaybackHeartbeat> beat(domain::PlaybackSession session,
                                            std::chrono::milliseconds position,
                                            std::chrono::milliseconds watched) override;

private:
    api::PlaybackApi playbackApi_;
    api::PlaybackHeartbeatApi heartbeatApi_;
    // Shared with other holders; open awaits ensure() on it at each call and keeps no uid here.
    std::shared_ptr<DeviceIdentity> deviceIdentity_;
    domain::ZuvoPlatform platform_;
    QString appVersion_;
};

} // namespace zuvo::data
