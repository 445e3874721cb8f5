#pragma once

// How the loopback stream maps the engine's requests to the stream's origin, without any
// networking: what a request head says, which address on the origin a request names, and how
// the playlists and redirects the engine gets name their addresses.

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>
#include <optional>

namespace zuvo::desktop {

// The head of one request the engine sent.
struct LoopbackRequest {
    QByteArray method;
    // As sent: "/<key>/media/stream/…?…".
    QByteArray target;
    std::optional<QByteArray> range;
    bool keepAlive = true;
};

// "METHOD target HTTP/1.x", then "Name: value" lines, each ended by CRLF (the blank line that
// ends the head not included); none when malformed or when the request has a body.
std::optional<LoopbackRequest> parseLoopbackRequest(QByteArrayView head);

// One stream served on 127.0.0.1:<port>: a request under "/<key>/" names the same path and
// query on the origin (scheme, host and port) of the address the stream was issued at. Nothing
// else is ever fetched for it.
class LoopbackRoute {
public:
    LoopbackRoute(const QUrl& issuedAt, QByteArray key, quint16 port);

    const QUrl& origin() const { return origin_; }
    // "http://127.0.0.1:<port>/<key>".
    const QByteArray& base() const { return base_; }

    // The address on the origin that a request target names; none when the target is not under
    // the key or the address would not be on the origin.
    std::optional<QUrl> upstreamFor(QByteArrayView target) const;
    // The loopback address of an address on the origin; none for any other address.
    std::optional<QByteArray> loopbackFor(const QUrl& address) const;

    // A playlist fetched from `playlistUrl` as the engine gets it: every address it names (an
    // address line or a URI attribute, quoted or not) that lies on the origin becomes its loopback
    // address, and every other web address is written absolute, so that the engine fetches it
    // itself, without the stream's header. Line ends and everything else stay as they were.
    QByteArray rewritePlaylist(QByteArrayView body, const QUrl& playlistUrl) const;

    // The Location the engine gets for a redirect answered to `from`: the loopback address when
    // it stays on the origin, else the absolute address (the engine follows it without the
    // header); none when it is no web address.
    std::optional<QByteArray> redirectFor(QByteArrayView location, const QUrl& from) const;

private:
    // A tag line (its end's white space dropped) with its URI attributes rewritten.
    QByteArray rewriteTag(QByteArrayView tag, const QUrl& playlistUrl) const;
    QByteArray addressFor(QByteArrayView written, const QUrl& playlistUrl) const;

    QUrl origin_;
    QByteArray originText_;
    QByteArray key_;
    QByteArray base_;
};

} // namespace zuvo::desktop
