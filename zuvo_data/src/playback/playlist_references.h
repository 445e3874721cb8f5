#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>

namespace zuvo::data {

// What an HLS playlist names, resolved against the playlist's own address: the playlists of a
// multivariant playlist (its variant lines and the URI of EXT-X-MEDIA,
// EXT-X-I-FRAME-STREAM-INF and EXT-X-RENDITION-REPORT), and everything else (segments, keys,
// maps, parts, hints, session keys and data).
struct PlaylistReferences {
    QList<QUrl> playlists;
    QList<QUrl> others;
};
PlaylistReferences playlistReferences(QStringView text, const QUrl& base);

// Same scheme, host and port (the scheme's default port when none is given); false for an
// address without a host.
bool isSameOrigin(const QUrl& a, const QUrl& b);

} // namespace zuvo::data
