// Arbitrary bytes as what the loopback stream of the player reads: the first line as a request
// head the engine sent, the second as a Location the origin answered, the rest as a playlist.
// Whatever they hold, every address the stream would fetch with the playback header lies on
// the origin the stream was issued at, and every address on that origin that the engine is
// handed comes back through the stream.

#include "zuvo_desktop/src/player/loopback_routes.h"

#include <cstdint>
#include <cstdlib>

using namespace zuvo::desktop;

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

const QUrl master(QStringLiteral("https://media.example:8443/media/stream/lesson/master.m3u8"));
const QByteArray origin = "https://media.example:8443";
// The part of the stream's addresses before the request target.
constexpr qsizetype kLoopback = sizeof("http://127.0.0.1:4000") - 1;

bool onOrigin(const QUrl& url) {
    // Read again from the bytes the network layer sends, as another reader would.
    const QByteArray encoded = url.toEncoded();
    const QUrl again = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    return encoded.startsWith(origin + '/') && again.scheme() == QLatin1String("https") &&
           again.host() == QLatin1String("media.example") && again.port() == 8443 &&
           again.userInfo().isEmpty();
}

// What the stream fetches for a request target: on the origin, and the same address again when
// handed back to the engine.
void fetched(const LoopbackRoute& route, QByteArrayView target) {
    const auto upstream = route.upstreamFor(target);
    if (!upstream) {
        return;
    }
    check(onOrigin(*upstream));
    const auto back = route.loopbackFor(*upstream);
    check(back.has_value());
    const auto again = route.upstreamFor(QByteArrayView(*back).sliced(kLoopback));
    check(again && *again == *upstream);
}

// An address the engine is handed: through the stream (then fetched on the origin only), or
// elsewhere and never on the origin.
void handed(const LoopbackRoute& route, QByteArrayView address) {
    if (address.startsWith(route.base() + '/')) {
        const QByteArrayView target = address.sliced(kLoopback);
        check(route.upstreamFor(target).has_value());
        fetched(route, target);
        return;
    }
    const QUrl url = QUrl::fromEncoded(address.toByteArray(), QUrl::TolerantMode);
    check(!url.isValid() || url.host() != QLatin1String("media.example") || url.port(443) != 8443 ||
          url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty());
}

qsizetype lineEnds(QByteArrayView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++n;
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype first = input.indexOf('\n');
    const QByteArrayView head = first < 0 ? input : input.first(first);
    const QByteArrayView rest = first < 0 ? QByteArrayView() : input.sliced(first + 1);
    const qsizetype second = rest.indexOf('\n');
    const QByteArrayView location = second < 0 ? rest : rest.first(second);
    const QByteArrayView playlist = second < 0 ? QByteArrayView() : rest.sliced(second + 1);

    const LoopbackRoute route(master, "k3y", 4000);

    // The head as a whole request, and its bytes as a bare target.
    if (const auto request = parseLoopbackRequest(head)) {
        check(request->target.startsWith('/'));
        fetched(route, request->target);
    }
    fetched(route, head);

    if (const auto redirected = route.redirectFor(location, master)) {
        handed(route, *redirected);
    }

    const QByteArray rewritten = route.rewritePlaylist(playlist, master);
    check(lineEnds(rewritten) == lineEnds(playlist));
    // Every address the rewritten playlist hands through the stream.
    for (qsizetype at = rewritten.indexOf(route.base()); at >= 0;
         at = rewritten.indexOf(route.base(), at + 1)) {
        qsizetype end = at;
        while (end < rewritten.size() && rewritten[end] != '"' && rewritten[end] != '\n' &&
               rewritten[end] != '\r' && rewritten[end] != ' ' && rewritten[end] != '\t' &&
               rewritten[end] != ',') {
            ++end;
        }
        const QByteArrayView address = QByteArrayView(rewritten).sliced(at, end - at);
        // The stream's own addresses are fetched on the origin only.
        fetched(route, address.sliced(kLoopback));
    }
    return 0;
}
