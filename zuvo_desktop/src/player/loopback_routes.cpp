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

bool isLineEnd(char c) {
    return c == '\n' || c == '\r' || c == '\0';
}

// White space as the engine's reader takes it.
bool isSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What the engine drops from the end of a line.
bool isTrailingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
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
    const bool absolute = !reference.scheme().isEmpty();
    if (absolute && !written.startsWith(reference.scheme().toLatin1() + ':')) {
        // A scheme not written in lower case is none the engine knows: it opens nothing there.
        return written.toByteArray();
    }
    const QUrl resolved = playlistUrl.resolved(reference);
    if (const auto loopback = loopbackFor(resolved)) {
        // The fragment stays for the engine, which reads a segment's kind from the address's
        // end; it is never fetched.
        return resolved.hasFragment()
                   ? *loopback + '#' + resolved.fragment(QUrl::FullyEncoded).toUtf8()
                   : *loopback;
    }
    if (!absolute && resolved.isValid()) {
        // Made absolute, so that the engine does not resolve it against the stream's address.
        return resolved.toEncoded();
    }
    // Elsewhere: as written, as the engine would read it from the origin.
    return written.toByteArray();
}

QByteArray LoopbackRoute::rewriteTag(QByteArrayView tag, const QUrl& playlistUrl) const {
    // The attributes after the tag's name, read as the engine reads them: white space and
    // commas between them, a name up to the first "=", and a value either quoted (to the next
    // unescaped quote, or the line's end) or bare (to white space or a comma). Every URI
    // attribute, however many the tag holds, is rewritten; all else stays as it was.
    const qsizetype colon = tag.indexOf(':');
    if (colon < 0) {
        return tag.toByteArray();
    }
    QByteArray out = tag.first(colon + 1).toByteArray();
    qsizetype at = colon + 1;
    const qsizetype size = tag.size();
    while (at < size) {
        const qsizetype start = at;
        while (at < size && (isSpaceByte(tag[at]) || tag[at] == ',')) {
            ++at;
        }
        const qsizetype equals = tag.indexOf('=', at);
        if (at == size || equals < 0) {
            out += tag.sliced(start);
            break;
        }
        const bool uri = tag.sliced(at, equals - at) == "URI";
        at = equals + 1;
        out += tag.sliced(start, at - start);
        const qsizetype valueStart = at;
        QByteArray value;
        if (at < size && tag[at] == '"') {
            ++at;
            while (at < size && tag[at] != '"') {
                if (tag[at] == '\\') {
                    if (at + 1 == size) {
                        break;
                    }
                    value += tag[at + 1];
                    at += 2;
                } else {
                    value += tag[at++];
                }
            }
            const bool closed = at < size && tag[at] == '"';
            if (closed) {
                ++at;
            }
            if (uri) {
                const QByteArray address = addressFor(value, playlistUrl);
                if (address != value) {
                    // Written again as a closed quoted value; the address needs no escape.
                    out += '"' + address + '"';
                    continue;
                }
            }
        } else {
            while (at < size && !isSpaceByte(tag[at]) && tag[at] != ',') {
                value += tag[at++];
            }
            if (uri) {
                out += addressFor(value, playlistUrl);
                continue;
            }
        }
        out += tag.sliced(valueStart, at - valueStart);
    }
    return out;
}

QByteArray LoopbackRoute::rewritePlaylist(QByteArrayView body, const QUrl& playlistUrl) const {
    QByteArray out;
    out.reserve(body.size() + body.size() / 2);
    qsizetype at = 0;
    while (at < body.size()) {
        // Lines as the engine reads them: ended by LF, CR, CRLF or a NUL byte; a tag only at
        // the very start of a line; an address with whatever leads it, ending before the
        // white space that ends the line.
        qsizetype end = at;
        while (end < body.size() && !isLineEnd(body[end])) {
            ++end;
        }
        const QByteArrayView line = body.sliced(at, end - at);
        qsizetype kept = line.size();
        while (kept > 0 && isTrailingSpace(line[kept - 1])) {
            --kept;
        }
        const QByteArrayView content = line.first(kept);
        if (content.isEmpty()) {
            out += line;
        } else if (content.startsWith('#')) {
            out += rewriteTag(content, playlistUrl);
            out += line.sliced(content.size());
        } else {
            out += addressFor(content, playlistUrl);
            out += line.sliced(content.size());
        }
        // The line end as it was (CR, LF, CRLF or NUL).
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
