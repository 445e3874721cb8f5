/*
 * Escapes and unescapes URI text and takes URIs and queries apart. The three encoders differ just
 * in the characters they keep and in how a space is written; one shared loop does the work.
 * splitUri cuts text into parts that are still escaped, and hostOf and parseQuery then decode
 * theirs through decodePercent, so delimiters are found before any escape is undone. A part that
 * does not decode gives an empty optional rather than a partial result.
 */
#include "zuvo_core/src/uri_text.h"

#include <QStringDecoder>

namespace zuvo::core {

namespace {

bool isAsciiAlnum(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Works on UTF-8 bytes, and `keep` is asked about ASCII bytes only, so each byte of a longer
// character is escaped: "é" is C3 A9 and becomes "%C3%A9".
template <typename Keep> QString encodeWith(QStringView text, Keep keep, bool spaceAsPlus) {
    static constexpr char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size());
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80 && keep(char16_t(byte))) {
            out += QLatin1Char(char(byte));
        } else if (spaceAsPlus && byte == ' ') {
            out += QLatin1Char('+');
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[byte >> 4]);
            out += QLatin1Char(hex[byte & 0xF]);
        }
    }
    return out;
}

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

} // namespace

QString encodeUriComponent(QStringView text) {
    return encodeWith(
        text,
        [](char16_t c) { return isAsciiAlnum(c) || QStringView(u"-_.!~*'()").contains(QChar(c)); },
        false);
}

// A literal "+" is not kept, so it becomes "%2B" and cannot be read back as a space.
QString encodeFormComponent(QStringView text) {
    return encodeWith(
        text, [](char16_t c) { return isAsciiAlnum(c) || QStringView(u"-._~").contains(QChar(c)); },
        true);
}

// Keeps "/" and so takes a whole path; "%" is escaped, so the text must be decoded or its escapes
// are doubled.
QString encodeUriPath(QStringView text) {
    return encodeWith(
        text,
        [](char16_t c) {
            return isAsciiAlnum(c) || QStringView(u"-._~!$&'()*+,;=:@/").contains(QChar(c));
        },
        false);
}

std::optional<QString> decodePercent(QStringView text, bool plusAsSpace) {
    // Text with nothing to replace is returned as it is, without the trip through UTF-8.
    if (!text.contains(QLatin1Char('%')) && !(plusAsSpace && text.contains(QLatin1Char('+')))) {
        return text.toString();
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0; // start of the text not yet copied
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'%' && !(plusAsSpace && c == u'+')) {
            continue;
        }
        bytes += text.mid(runStart, i - runStart).toUtf8();
        if (c == u'+') {
            bytes += ' ';
        } else {
            // Both digits must be there: in "a%4" the sign is at 1, and 1 + 2 reaches the size 3,
            // so it fails.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = hexValue(text[i + 1].unicode());
            const int low = hexValue(text[i + 2].unicode());
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // For "%2F" this is 2 * 16 + 15 = 47, the slash; the index then moves past both
            // digits.
            bytes += char(high * 16 + low);
            i += 2;
        }
        runStart = i + 1;
    }
    bytes += text.mid(runStart).toUtf8();
    // Bytes are decoded together at the end because one character may span several escapes; the
    // stateless flag makes a sequence cut off at the end an error instead of waiting for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return out;
}

std::optional<UriParts> splitUri(const QString& text) {
    UriParts parts;
    QStringView rest(text);
    // The fragment is cut off first, since a "?" after "#" belongs to it: "/a#b?c" has fragment
    // "b?c" and no query.
    const qsizetype fragmentAt = rest.indexOf(QLatin1Char('#'));
    if (fragmentAt >= 0) {
        parts.fragment = rest.mid(fragmentAt + 1).toString();
        rest = rest.left(fragmentAt);
    }
    const qsizetype queryAt = rest.indexOf(QLatin1Char('?'));
    if (queryAt >= 0) {
        parts.query = rest.mid(queryAt + 1).toString();
        rest = rest.left(queryAt);
    }
    // A scheme is a prefix before ":" with no "/" in it.
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    // A colon after the first slash is part of the path, as in "/a:b".
    if (colon >= 0 && (slash < 0 || colon < slash)) {
        const QStringView scheme = rest.left(colon);
        if (scheme.isEmpty()) {
            return std::nullopt;
        }
        for (qsizetype i = 0; i < scheme.size(); ++i) {
            const char16_t c = scheme[i].unicode();
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            if (!(letter || (i > 0 && (isAsciiAlnum(c) || c == u'+' || c == u'-' || c == u'.')))) {
                return std::nullopt;
            }
        }
        parts.scheme = scheme.toString().toLower();
        rest = rest.mid(colon + 1);
    }
    if (rest.startsWith(QLatin1String("//"))) {
        rest = rest.mid(2);
        const qsizetype end = rest.indexOf(QLatin1Char('/'));
        parts.authority = (end < 0 ? rest : rest.left(end)).toString();
        rest = end < 0 ? QStringView() : rest.mid(end);
    }
    parts.path = rest.toString();
    return parts;
}

std::optional<QString> hostOf(const QString& authority) {
    QStringView rest(authority);
    const qsizetype at = rest.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        rest = rest.mid(at + 1);
    }
    QStringView host = rest;
    QStringView port;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) {
            return std::nullopt;
        }
        // The brackets stay in the host and shield its colons: "[::1]:80" gives host "[::1]" and
        // port "80".
        host = rest.left(close + 1);
        const QStringView after = rest.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':'))) {
                return std::nullopt;
            }
            port = after.mid(1);
        }
    } else {
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            host = rest.left(colon);
            port = rest.mid(colon + 1);
        }
    }
    // The port is only checked, then dropped; an empty one, as in "host:", passes.
    for (const QChar c : port) {
        if (c.unicode() < u'0' || c.unicode() > u'9') {
            return std::nullopt;
        }
    }
    std::optional<QString> decoded = decodePercent(host);
    if (!decoded) {
        return std::nullopt;
    }
    return decoded->toLower();
}

std::optional<QueryParameters> parseQuery(QStringView query) {
    QueryParameters out;
    for (const QStringView piece : query.split(QLatin1Char('&'))) {
        if (piece.isEmpty()) {
            continue;
        }
        // Only the first "=" divides: "a=b=c" gives a the value "b=c"; a piece without a name is
        // skipped.
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        if (eq == 0) {
            continue;
        }
        const std::optional<QString> key = decodePercent(eq < 0 ? piece : piece.left(eq), true);
        const std::optional<QString> value =
            eq < 0 ? std::optional<QString>(QString()) : decodePercent(piece.mid(eq + 1), true);
        if (!key || !value) {
            return std::nullopt;
        }
        // A repeated name keeps its first place and takes the last value: "a=1&b=2&a=3" gives a=3,
        // b=2.
        bool replaced = false;
        for (auto& [name, existing] : out) {
            if (name == *key) {
                existing = *value;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out.append({*key, *value});
        }
    }
    return out;
}

QString withQuery(const QString& path, const QueryParameters& query) {
    QString out = path;
    for (qsizetype i = 0; i < query.size(); ++i) {
        const auto& [name, value] = query.at(i);
        out += i == 0 ? QLatin1Char('?') : QLatin1Char('&');
        out += encodeFormComponent(name);
        // An empty value is written as the name alone, which parseQuery reads back as empty.
        if (!value.isEmpty()) {
            out += QLatin1Char('=') + encodeFormComponent(value);
        }
    }
    return out;
}

} // namespace zuvo::core
