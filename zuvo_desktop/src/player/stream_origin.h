#pragma once

#include "zuvo_desktop/src/player/mpv_engine.h"

#include <QSslConfiguration>
#include <QUrl>
#include <functional>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace zuvo::desktop {

// Whether a stream's requests may carry its playback header: answers true once
// `masterUrl`, every playlist it names and every address those name lie on the origin of
// `masterUrl` (a "data:" segment, key or map needs no request and passes). The playlists are
// fetched with `headers`, following redirects only within the origin. ffmpeg sends the player's
// headers with every request of the media, whatever its host, so a stream that names another host
// is not opened with them.
using StreamCheck = std::function<QCoro::Task<bool>(QUrl masterUrl, HttpHeaders headers)>;

// The check over a network access of its own with the given TLS settings.
StreamCheck streamOriginCheck(QSslConfiguration tls);

} // namespace zuvo::desktop
