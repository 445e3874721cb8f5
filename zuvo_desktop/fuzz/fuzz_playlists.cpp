// Arbitrary bytes as a playlist the stream's origin serves, read by the player's own reader
// (the engine's HLS demuxer) twice: as the origin serves it, and as the loopback stream hands it
// on. Through the stream the player asks for the same addresses, in the same order: each one on
// the origin through the stream (so with the playback header), each other one as it stands
// (without it); nothing it asks of the origin goes there directly, and nothing it asks of the
// stream falls outside it.

#include "zuvo_desktop/src/player/loopback_routes.h"

#include <QList>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

using namespace zuvo::desktop;

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

const QUrl master(QStringLiteral("https://media.example:8443/media/stream/lesson/master.m3u8"));
// The part of the stream's addresses before the request target.
constexpr qsizetype kLoopback = sizeof("http://127.0.0.1:4000") - 1;
// The player keeps 4095 bytes of a line; longer ones are read cut, through the stream or not.
constexpr qsizetype kLongestLine = 1024;

// One reading: the playlist served at its own address, every other address asked refused and
// kept.
struct Reading {
    QByteArray address;
    QByteArray body;
    QList<QByteArray> asked;
    // Interrupt checks since the last address asked: the reader waiting for a live playlist to
    // move on (nothing more to ask) checks twice.
    int quiet = 0;
};

struct Memory {
    QByteArray bytes;
    qsizetype at = 0;
};

int readMemory(void* opaque, std::uint8_t* buffer, int size) {
    auto* memory = static_cast<Memory*>(opaque);
    const qsizetype left = memory->bytes.size() - memory->at;
    if (left <= 0) {
        return AVERROR_EOF;
    }
    const int n = int(std::min<qsizetype>(left, size));
    std::memcpy(buffer, memory->bytes.constData() + memory->at, size_t(n));
    memory->at += n;
    return n;
}

AVIOContext* memoryContext(const QByteArray& bytes) {
    constexpr int size = 4096;
    auto* buffer = static_cast<unsigned char*>(av_malloc(size));
    return avio_alloc_context(buffer, size, 0, new Memory{bytes, 0}, readMemory, nullptr, nullptr);
}

void freeMemoryContext(AVIOContext* pb) {
    delete static_cast<Memory*>(pb->opaque);
    av_freep(&pb->buffer);
    avio_context_free(&pb);
}

int openAddress(AVFormatContext* s, AVIOContext** pb, const char* url, int, AVDictionary**) {
    auto* reading = static_cast<Reading*>(s->opaque);
    reading->quiet = 0;
    const QByteArray address(url);
    if (address == reading->address) {
        // A live playlist read again: the same text.
        *pb = memoryContext(reading->body);
        return 0;
    }
    reading->asked.append(address);
    return AVERROR(ENOENT);
}

int closeAddress(AVFormatContext*, AVIOContext* pb) {
    if (pb) {
        freeMemoryContext(pb);
    }
    return 0;
}

int interrupted(void* opaque) {
    auto* reading = static_cast<Reading*>(opaque);
    return ++reading->quiet >= 2 ? 1 : 0;
}

// Every address the player asks for when it opens `body` served at `address`, the playlist's
// own excepted.
QList<QByteArray> read(const QByteArray& address, const QByteArray& body) {
    static const AVInputFormat* hls = av_find_input_format("hls");
    check(hls != nullptr);
    Reading reading{address, body, {}, 0};
    AVFormatContext* context = avformat_alloc_context();
    context->pb = memoryContext(body);
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    context->opaque = &reading;
    context->io_open = openAddress;
    context->io_close2 = closeAddress;
    context->interrupt_callback = {interrupted, &reading};
    AVIOContext* top = context->pb;
    AVDictionary* options = nullptr;
    // One connection a request, as the player's reader is never handed a reused one here.
    av_dict_set(&options, "http_persistent", "0", 0);
    if (avformat_open_input(&context, address.constData(), hls, &options) == 0) {
        avformat_close_input(&context);
    }
    av_dict_free(&options);
    freeMemoryContext(top);
    // The key of an encrypted segment is read through the engine's decrypting layer.
    for (QByteArray& asked : reading.asked) {
        if (asked.startsWith("crypto+") || asked.startsWith("crypto:")) {
            asked.remove(0, 7);
        }
    }
    return reading.asked;
}

bool onOrigin(const QUrl& url) {
    return url.scheme() == QLatin1String("https") &&
           url.host().compare(QLatin1String("media.example"), Qt::CaseInsensitive) == 0 &&
           url.port(443) == 8443;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray playlist(reinterpret_cast<const char*>(data), qsizetype(size));
    // The stream's key is unguessable: a playlist that names it is none the origin serves.
    if (size > 8192 || playlist.contains("k3y")) {
        return 0;
    }
    qsizetype line = 0;
    for (char c : playlist) {
        line = c == '\n' || c == '\r' || c == '\0' ? 0 : line + 1;
        if (line > kLongestLine) {
            return 0;
        }
    }
    // The reader's complaints about what it is fed are no finding.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;

    const LoopbackRoute route(master, "k3y", 4000);
    const QList<QByteArray> direct = read(master.toEncoded(), playlist);
    const auto through = route.loopbackFor(master);
    check(through.has_value());
    const QList<QByteArray> looped = read(*through, route.rewritePlaylist(playlist, master));

    check(looped.size() == direct.size());
    for (qsizetype i = 0; i < looped.size(); ++i) {
        const QUrl wanted = QUrl::fromEncoded(direct[i], QUrl::TolerantMode);
        const QByteArray& asked = looped[i];
        if (asked.startsWith(route.base() + '/')) {
            // Asked of the stream: fetched on the origin, at the address read directly.
            const auto upstream = route.upstreamFor(QByteArrayView(asked).sliced(kLoopback));
            check(upstream.has_value());
            check(onOrigin(wanted));
            check(upstream->adjusted(QUrl::NormalizePathSegments) ==
                  wanted.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment));
            continue;
        }
        // Asked elsewhere: never the origin without the stream, and the address read directly (as
        // the network layer reads it: a host's case, dot segments and a fragment make no
        // difference).
        const QUrl url = QUrl::fromEncoded(asked, QUrl::TolerantMode);
        check(!onOrigin(url));
        check(url.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment) ==
              wanted.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment));
    }
    return 0;
}
