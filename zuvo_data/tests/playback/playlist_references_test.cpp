/*
 * Checks how a playlist's text is split into the addresses of further playlists and of everything
 * else it refers to, with relative addresses resolved against the playlist's own. A second test
 * covers the comparison of two addresses by origin.
 */
#include "zuvo_data/src/playback/playlist_references.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

// Turns addresses into text, so a failed comparison prints something readable.
QStringList texts(const QList<QUrl>& urls) {
    QStringList out;
    for (const QUrl& u : urls) {
        out << u.toString();
    }
    return out;
}

TEST(PlaylistReferences, NamesPlaylistsAndEverythingElseResolvedAgainstThePlaylist) {
    // The query belongs to this playlist alone: "?sig=1" must not turn up in any resolved address.
    const QUrl base("https://media.example/s/lesson/master.m3u8?sig=1");
    // The text mixes both line endings, a comma inside a quoted name, a media tag without a URI,
    // which yields nothing, and an address line with spaces around it.
    const auto refs = playlistReferences(
        u"#EXTM3U\r\n"
        u"#EXT-X-SESSION-KEY:METHOD=AES-128,URI=\"keys/k0\"\r\n"
        u"#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"fa, main\",URI=\"audio/fa.m3u8\"\n"
        u"#EXT-X-MEDIA:TYPE=CLOSED-CAPTIONS,GROUP-ID=\"cc\",NAME=\"cc\"\n"
        u"#EXT-X-I-FRAME-STREAM-INF:BANDWIDTH=1,URI=\"/iframes.m3u8\"\n"
        u"#EXT-X-STREAM-INF:BANDWIDTH=800000,CODECS=\"avc1,mp4a\"\n"
        u"  720p/index.m3u8  \n"
        u"\n"
        u"#EXT-X-KEY:METHOD=AES-128,URI=\"https://keys.example/k1\",IV=0x01\n"
        u"#EXT-X-MAP:URI=\"../init.mp4\"\n"
        u"#EXTINF:4,\n"
        u"seg0.ts\n"
        u"#EXTINF:4,\n"
        u"//cdn.example/seg1.ts\n",
        base);
    EXPECT_EQ(texts(refs.playlists),
              (QStringList{"https://media.example/s/lesson/audio/fa.m3u8",
                           "https://media.example/iframes.m3u8",
                           "https://media.example/s/lesson/720p/index.m3u8"}));
    // Document order is kept across keys, maps and segments. "../init.mp4" climbs from /s/lesson/
    // to /s/, and "//cdn.example/seg1.ts" takes just the scheme from the base.
    EXPECT_EQ(
        texts(refs.others),
        (QStringList{"https://media.example/s/lesson/keys/k0", "https://keys.example/k1",
                     "https://media.example/s/init.mp4", "https://media.example/s/lesson/seg0.ts",
                     "https://cdn.example/seg1.ts"}));
}

TEST(PlaylistReferences, OriginIsSchemeHostAndPort) {
    const QUrl origin("https://media.example/a.m3u8");
    // Port 443 is the https default, so naming it changes nothing, while 8443 does. Host case and
    // user name are ignored; a host that merely begins with the right name differs, and a relative
    // address has no origin to match.
    const std::pair<const char*, bool> cases[] = {
        {"https://media.example/b/c.ts", true},  {"https://MEDIA.example:443/x", true},
        {"https://media.example:8443/x", false}, {"http://media.example/x", false},
        {"https://media.example.evil/x", false}, {"https://evil.example/x", false},
        {"https://user@media.example/x", true},  {"file:///etc/passwd", false},
        {"data:text/plain,abc", false},          {"seg.ts", false},
    };
    for (const auto& [url, same] : cases) {
        EXPECT_EQ(isSameOrigin(QUrl(url), origin), same) << url;
    }
}

} // namespace
} // namespace zuvo::data
