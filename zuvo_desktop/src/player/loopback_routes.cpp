#include "zuvo_desktop/src/player/loopback_routes.h"

#include "zuvo_data/src/playback/playlist_references.h"

#include <QList>

namespace zuvo::desktop {

namespace {

bool isWeb(const QUrl& url) {
    return (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool isToken(QByteArrayView text) {
    if (text.isEmpty()) {
        return false;
    }
    for (char c : text) {
        if (c <= ' ' || c >= 127 || c == ':') {
            return false;
        }
    }
    return true;
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isSpace(text[from])) {
        ++from;
    }
    while (to > from && isSpace(text[to - 1])) {
        --to;
    }
    return text.sliced(from, to - from);
}

QList<QByteArrayView> split(QByteArrayView text, QByteArrayView separator) {
    QList<QByteArrayView> pieces;
    qsizetype at = 0;
    for (;;) {
        const qsizetype end = text.indexOf(separator, at);
        if (end < 0) {
            pieces.append(text.sliced(at));
            return pieces;
        }
        pieces.append(text.sliced(at, end - at));
        at = end + separator.size();
    }
}

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix) {
    return text.size() >= prefix.size() &&
           text.first(prefix.size()).toByteArray().toLower() == prefix;
}

} // namespace

std::optional<LoopbackRequest> parseLoopbackRequest(QByteArrayView head) {
    const QList<QByteArrayView> lines = split(head, "\r\n");
    const QList<QByteArrayView> parts = split(lines.first(), " ");
    if (parts.size() != 3 || !isToken(parts[0]) || !parts[1].startsWith('/') ||
        (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")) {
        return std::nullopt;
    }
    for (char c : parts[1]) {
        if (c <= ' ' || c >= 127) {
            return std::nullopt;
        }
    }
    LoopbackRequest request;
    request.method = parts[0].toByteArray();
    request.target = parts[1].toByteArray();
    request.keepAlive = parts[2] == "HTTP/1.1";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon))) {
            return std::nullopt;
        }
        const QByteArray name = line.first(colon).toByteArray().toLower();
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        if (name == "range") {
            request.range = value.toByteArray();
        } else if (name == "connection") {
            const QByteArray options = value.toByteArray().toLower();
            if (options.contains("close")) {
                request.keepAlive = false;
            } else if (options.contains("keep-alive")) {
                request.keepAlive = true;
            }
        } else if ((name == "content-length" && value != "0") || name == "transfer-encoding") {
            // The engine only reads: a request with a body is not one of its.
            return std::nullopt;
        }
    }
    return request;
}

LoopbackRoute::LoopbackRoute(const QUrl& issuedAt, QByteArray key, quint16 port)
    : key_(std::move(key)) {
    origin_.setScheme(issuedAt.scheme().toLower());
    origin_.setHost(issuedAt.host());
    origin_.setPort(issuedAt.port());
    originText_ = origin_.toEncoded();
    base_ = "http://127.0.0.1:" + QByteArray::number(port) + '/' + key_;
}

std::optional<QUrl> LoopbackRoute::upstreamFor(QByteArrayView target) const {
    const qsizetype prefix = key_.size() + 1;
    if (key_.isEmpty() || target.size() <= prefix || target[0] != '/' ||
        target.sliced(1, key_.size()) != key_ || target[prefix] != '/') {
        return std::nullopt;
    }
    QUrl url =
        QUrl::fromEncoded(originText_ + target.sliced(prefix).toByteArray(), QUrl::TolerantMode);
    if (!url.isValid() || !url.userInfo().isEmpty() || !isWeb(url) ||
        !data::isSameOrigin(url, origin_)) {
        return std::nullopt;
    }
    url.setFragment(QString());
    return url;
}

std::optional<QByteArray> LoopbackRoute::loopbackFor(const QUrl& address) const {
    if (!address.isValid() || !address.userInfo().isEmpty() || !isWeb(address) ||
        !data::isSameOrigin(address, origin_)) {
        return std::nullopt;
    }
    QByteArray path = address.path(QUrl::FullyEncoded).toUtf8();
    if (!path.startsWith('/')) {
        path.prepend('/');
    }
    QByteArray loopback = base_ + path;
    if (address.hasQuery()) {
        loopback += '?' + address.query(QUrl::FullyEncoded).toUtf8();
    }
    return loopback;
}

QByteArray LoopbackRoute::addressFor(QByteArrayView written, const QUrl& playlistUrl) const {
    if (written.isEmpty() || startsWithNoCase(written, "data:")) {
        return written.toByteArray();
    }
    const QUrl reference = QUrl::fromEncoded(written.toByteArray(), QUrl::TolerantMode);
    if (!reference.isValid()) {
        return written.toByteArray();
    }
    const QUrl resolved = playlistUrl.resolved(reference);
    if (const auto loopback = loopbackFor(resolved)) {
        return *loopback;
    }
    if (resolved.isValid() && isWeb(resolved)) {
        return resolved.toEncoded(QUrl::RemoveFragment);
    }
    return written.toByteArray();
}

QByteArray LoopbackRoute::rewritePlaylist(QByteArrayView body, const QUrl& playlistUrl) const {
    static const QByteArrayView attribute("URI=\"");
    QByteArray out;
    out.reserve(body.size() + body.size() / 2);
    qsizetype at = 0;
    while (at < body.size()) {
        qsizetype end = at;
        while (end < body.size() && body[end] != '\n' && body[end] != '\r') {
            ++end;
        }
        const QByteArrayView line = body.sliced(at, end - at);
        const QByteArrayView content = trimmed(line);
        if (content.isEmpty()) {
            out += line;
        } else if (content.startsWith('#')) {
            // Every quoted URI attribute of a tag, however many the tag holds.
            qsizetype from = 0;
            for (;;) {
                const qsizetype open = line.indexOf(attribute, from);
                const qsizetype start = open + attribute.size();
                const qsizetype close = open < 0 ? -1 : line.indexOf('"', start);
                if (close < 0) {
                    out += line.sliced(from);
                    break;
                }
                out += line.sliced(from, start - from);
                out += addressFor(line.sliced(start, close - start), playlistUrl);
                from = close;
            }
        } else {
            const qsizetype lead = content.data() - line.data();
            out += line.first(lead);
            out += addressFor(content, playlistUrl);
            out += line.sliced(lead + content.size());
        }
        // The line end as it was (CR, LF or CRLF).
        const qsizetype next = end;
        if (end < body.size()) {
            end += body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n' ? 2 : 1;
        }
        out += body.sliced(next, end - next);
        at = end;
    }
    return out;
}

std::optional<QByteArray> LoopbackRoute::redirectFor(QByteArrayView location,
                                                     const QUrl& from) const {
    const QUrl reference = QUrl::fromEncoded(trimmed(location).toByteArray(), QUrl::TolerantMode);
    if (!reference.isValid()) {
        return std::nullopt;
    }
    const QUrl resolved = from.resolved(reference);
    if (const auto loopback = loopbackFor(resolved)) {
        return *loopback;
    }
    if (resolved.isValid() && isWeb(resolved)) {
        return resolved.toEncoded(QUrl::RemoveFragment);
    }
    return std::nullopt;
}

} // namespace zuvo::desktop
