// Arbitrary text as an HLS playlist: the download's reader and its local copy, and the
// reader of what a streamed playlist names.

#include "zuvo_data/src/offline/hls_manifest.h"
#include "zuvo_data/src/playback/playlist_references.h"

#include <cstdint>
#include <cstdlib>

using namespace zuvo::data;

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    // The local copy keeps every tag line and names each segment by its number.
    const HlsManifest manifest = HlsManifest::parse(text);
    (void)manifest.isPlayable();
    const QString local =
        manifest.localise([](int n) { return QStringLiteral("seg-%1.ts").arg(n); });
    const HlsManifest copy = HlsManifest::parse(local);
    check(copy.lines().size() == manifest.lines().size());
    check(copy.uris().size() == manifest.uris().size());
    for (int n = 0; n < copy.uris().size(); ++n) {
        check(copy.uris().at(n) == QStringLiteral("seg-%1.ts").arg(n));
    }
    check(copy.isPlayable() == manifest.isPlayable());

    // Every address named is resolved; one on the playlist's origin shares its host.
    static const QUrl base(QStringLiteral("https://media.example:8443/stream/lesson/master.m3u8"));
    const PlaylistReferences refs = playlistReferences(text, base);
    for (const auto* list : {&refs.playlists, &refs.others}) {
        for (const QUrl& url : *list) {
            const bool same = isSameOrigin(url, base);
            check(same == isSameOrigin(base, url));
            check(!same || url.host() == base.host());
        }
    }
    return 0;
}
