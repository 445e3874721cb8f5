// What the loopback stream fetches for the engine's requests, and how it rewrites what the
// engine reads.
#include "zuvo_desktop/src/player/loopback_routes.h"

#include <gtest/gtest.h>

using zuvo::desktop::LoopbackRoute;
using zuvo::desktop::parseLoopbackRequest;

namespace {

// The explicit port is part of the origin: the same host without it counts as another origin.
const QUrl master("https://media.example:8443/media/stream/a/master.m3u8?sig=1");

LoopbackRoute route() {
    return LoopbackRoute(master, "k3y", 4000);
}

} // namespace

TEST(LoopbackRoute, OnlyTargetsUnderTheKeyReachTheOriginAndNothingElse) {
    const auto r = route();
    EXPECT_EQ(r.base(), "http://127.0.0.1:4000/k3y");
    struct Case {
        const char* target;
        const char* upstream; // "" : refused
    };
    // A target needs the exact key, case included, followed by a slash, so "/k3yz/a" and a bare
    // "/k3y" are refused. The rest is appended to the fixed origin and not resolved as a
    // reference: "//evil.example/x" stays a path on media.example, and so does "/@evil.example/".
    // Escapes such as %2F pass unchanged, and a fragment is dropped.
    const Case cases[] = {
        {"/k3y/media/stream/a/720p/seg_000.ts?x=%2F1",
         "https://media.example:8443/media/stream/a/720p/seg_000.ts?x=%2F1"},
        {"/k3y//evil.example/x", "https://media.example:8443//evil.example/x"},
        {"/k3y/a#frag", "https://media.example:8443/a"},
        {"/k3y/@evil.example/", "https://media.example:8443/@evil.example/"},
        {"/k3y", ""},
        {"/k3yz/a", ""},
        {"/other/a", ""},
        {"http://evil.example/k3y/a", ""},
        {"/K3Y/a", ""},
    };
    for (const auto& c : cases) {
        const auto upstream = r.upstreamFor(c.target);
        EXPECT_EQ(upstream ? upstream->toString(QUrl::FullyEncoded).toStdString() : "", c.upstream)
            << c.target;
    }
    EXPECT_EQ(r.loopbackFor(master), "http://127.0.0.1:4000/k3y/media/stream/a/master.m3u8?sig=1");
    // Refused in turn for a missing port, another scheme and a user name in the address; scheme,
    // host and port must all match.
    EXPECT_FALSE(r.loopbackFor(QUrl("https://media.example/media/x")));
    EXPECT_FALSE(r.loopbackFor(QUrl("http://media.example:8443/media/x")));
    EXPECT_FALSE(r.loopbackFor(QUrl("https://u:p@media.example:8443/media/x")));
}

TEST(LoopbackRoute, PlaylistAddressesOnTheOriginComeBackAndOthersAreLeftToTheEngine) {
    const auto r = route();
    const QByteArray playlist =
        "#EXTM3U\r\n"
        "#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin\",URI=\"https://cdn.example/k\",IV=0x1\r\n"
        "#EXT-X-MAP:URI=\"data:text/plain,x\"\r"
        "#EXTINF:2,\n"
        "  720p/seg_000.ts  \n"
        "/media/other/seg.ts\n"
        "//cdn.example/seg.ts\n"
        "https://media.example:8443/abs.ts?t=1\n"
        "#EXT-X-ENDLIST";
    // Relative addresses resolve against the playlist's own address, so key.bin lands under
    // /media/stream/a/. Leading spaces become part of the path as %20, while trailing ones stay
    // outside the address. "//cdn.example/seg.ts" gains the scheme but keeps its host. CRLF, CR
    // and LF endings each come back as they were.
    EXPECT_EQ(r.rewritePlaylist(playlist, QUrl("https://media.example:8443/media/stream/a/v.m3u8")),
              "#EXTM3U\r\n"
              "#EXT-X-KEY:METHOD=AES-128,URI=\"http://127.0.0.1:4000/k3y/media/stream/a/key.bin\","
              "URI=\"https://cdn.example/k\",IV=0x1\r\n"
              "#EXT-X-MAP:URI=\"data:text/plain,x\"\r"
              "#EXTINF:2,\n"
              "http://127.0.0.1:4000/k3y/media/stream/a/%20%20720p/seg_000.ts  \n"
              "http://127.0.0.1:4000/k3y/media/other/seg.ts\n"
              "https://cdn.example/seg.ts\n"
              "http://127.0.0.1:4000/k3y/abs.ts?t=1\n"
              "#EXT-X-ENDLIST");

    const QUrl from("https://media.example:8443/media/stream/a/v.m3u8");
    EXPECT_EQ(r.redirectFor("seg.ts", from), "http://127.0.0.1:4000/k3y/media/stream/a/seg.ts");
    // Another host's address is passed on directly, trimmed of its spaces; a scheme outside the
    // web gives no redirect.
    EXPECT_EQ(r.redirectFor(" https://cdn.example/x ", from), "https://cdn.example/x");
    EXPECT_FALSE(r.redirectFor("file:///etc/passwd", from));
}

// Each line read as the engine reads it, so that what it asks for through the stream is what
// it would ask the origin for: a NUL byte ends a line, a URI attribute may be bare, left open
// to the line's end or hold an escaped quote, a scheme the engine would not open stays as it
// is, and a fragment stays on the address.
TEST(LoopbackRoute, PlaylistLinesAreReadAsTheEngineReadsThem) {
    const auto r = route();
    const QUrl from("https://media.example:8443/media/stream/a/v.m3u8");
    struct Case {
        QByteArray line;
        QByteArray rewritten;
    };
    // Lines holding a NUL need an explicit length, as a plain literal would stop at the first one:
    // "#EXTINF:2," is 10 bytes, and with a NUL, "/x.ts" and a second NUL that makes 17. Recount
    // the number when such a line is edited. XURI shows that the attribute's name must match
    // whole.
    const Case cases[] = {
        {"#EXT-X-KEY:METHOD=AES-128,URI=/k.key,IV=0x1",
         "#EXT-X-KEY:METHOD=AES-128,URI=http://127.0.0.1:4000/k3y/k.key,IV=0x1"},
        {"#EXT-X-KEY:METHOD=AES-128, URI=\"k.key\"",
         "#EXT-X-KEY:METHOD=AES-128, URI=\"http://127.0.0.1:4000/k3y/media/stream/a/k.key\""},
        {"#EXT-X-MAP:URI=\"/init.mp4  ", "#EXT-X-MAP:URI=\"http://127.0.0.1:4000/k3y/init.mp4\"  "},
        {"#EXT-X-KEY:URI=\"/a\\\"b\"", "#EXT-X-KEY:URI=\"http://127.0.0.1:4000/k3y/a%22b\""},
        {"#EXT-X-KEY:XURI=\"/a\"", "#EXT-X-KEY:XURI=\"/a\""},
        {QByteArray("#EXTINF:2,\0/x.ts\0", 17),
         QByteArray("#EXTINF:2,\0http://127.0.0.1:4000/k3y/x.ts\0", 42)},
        {QByteArray("#EXT-X-MAP:URI=\"/a\0/b\"", 22),
         QByteArray(
             "#EXT-X-MAP:URI=\"http://127.0.0.1:4000/k3y/a\"\0http://127.0.0.1:4000/k3y/b%22", 75)},
        {"HTTPS://media.example:8443/x.ts", "HTTPS://media.example:8443/x.ts"},
        {"https://CDN.example/x.ts", "https://CDN.example/x.ts"},
        {"/x/#seg.ts", "http://127.0.0.1:4000/k3y/x/#seg.ts"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.rewritePlaylist(c.line, from), c.rewritten) << c.line.toStdString();
    }
}

TEST(LoopbackRequest, ReadsTheEnginesRequestsAndRefusesOthers) {
    // The parser gets the head without its closing blank line, so the last header has no line
    // ending.
    const auto get = parseLoopbackRequest("GET /k3y/a HTTP/1.1\r\nRange: bytes=0-\r\nHost: x");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->target, "/k3y/a");
    EXPECT_EQ(get->range, "bytes=0-");
    EXPECT_TRUE(get->keepAlive);
    const auto closing = parseLoopbackRequest("GET /a HTTP/1.1\r\nConnection: close");
    ASSERT_TRUE(closing);
    EXPECT_FALSE(closing->keepAlive);
    // Keep-alive is the default for HTTP/1.1 only.
    EXPECT_FALSE(parseLoopbackRequest("GET /a HTTP/1.0")->keepAlive);
    // These cover a missing version, a doubled space, a target without its leading slash, an
    // unsupported version, a header without a colon, another method and a GET that announces a
    // body.
    for (const char* bad : {"GET /a", "GET  /a HTTP/1.1", "GET a HTTP/1.1", "GET /a HTTP/2",
                            "GET /a HTTP/1.1\r\nno colon", "POST /a HTTP/1.1\r\nContent-Length: 4",
                            "GET /a HTTP/1.1\r\nTransfer-Encoding: chunked"}) {
        EXPECT_FALSE(parseLoopbackRequest(bad)) << bad;
    }
}
