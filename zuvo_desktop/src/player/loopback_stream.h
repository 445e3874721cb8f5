#pragma once

#include "zuvo_desktop/src/player/mpv_engine.h"

#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace zuvo::desktop {

// Where the engine opens a streamed lesson. The engine sends whatever headers it holds with
// every request of the media, redirects and other hosts included, so it never holds the
// stream's header: it opens an address of the gate, and the gate decides per request what
// reaches the stream's origin with the header.
class StreamGate {
public:
    virtual ~StreamGate() = default;
    // The address the engine opens for `masterUrl`, whose requests reach the origin of
    // `masterUrl` with `headers` and nothing else with them; none when the stream cannot be
    // served so. Replaces the stream opened before.
    virtual std::optional<QString> open(const QUrl& masterUrl, const HttpHeaders& headers) = 0;
    // Ends the stream opened last: its addresses answer nothing more.
    virtual void close() = 0;
};

// A gate that serves the engine over HTTP on 127.0.0.1 from a thread of its own, under an
// unguessable path, and fetches each request itself with `tls`: a request goes only to the
// origin, with the header; a redirect the origin answers is followed by the engine, through the
// gate when it stays on the origin, else directly and without the header; a playlist's
// addresses on the origin are rewritten to the gate's and every other one is left to the
// engine, without the header.
std::shared_ptr<StreamGate> loopbackStreams(QSslConfiguration tls);

} // namespace zuvo::desktop
