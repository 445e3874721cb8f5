/*
 * Gathers the media engine's settings for this build and turns them into a factory of players. The
 * trust is settled once, when the factory is made; each call of the factory then builds a new
 * engine, stream gate and player.
 */
#include "zuvo_desktop/src/player/player_providers.h"

#include "zuvo_core/src/media_trust.h"
#include "zuvo_desktop/src/platform/graphics_choice.h"
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"

#include <QStandardPaths>

namespace zuvo::desktop {

MpvEngineConfig desktopEngineConfig() {
    MpvEngineConfig config;
    config.mediaCaPem = core::mediaCertificateAuthoritiesPem();
    config.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The video item follows the scene graph: the engine renders for the one that is made.
    config.openGl = windowsDrawWithOpenGl();
    return config;
}

feature::learn::PlayerFactory mpvPlayerFactory(MpvEngineConfig config,
                                               std::shared_ptr<core::MediaTrust> trust) {
    if (!trust) {
        trust = core::MediaTrust::forAuthorities(config.mediaCaPem);
    }
    // Both captures are copies, so the factory may outlive this call. The TLS configuration is
    // asked of the shared trust anew for each player.
    return [config, trust]() -> std::shared_ptr<player::ZuvoPlayer> {
        return std::make_shared<MpvZuvoPlayer>(std::make_unique<LibMpvEngine>(config),
                                               MpvZuvoPlayer::firstFrameTimeout,
                                               loopbackStreams(trust->configuration()));
    };
}

} // namespace zuvo::desktop
