/*
 * Collects the addresses an HLS playlist refers to, split into further playlists and other
 * resources, and compares the origins of two URLs. playlistReferences walks the text line by line,
 * taking bare address lines directly and URI attributes through quotedAttribute, and resolves each
 * against the base.
 */
#include "zuvo_data/src/playback/playlist_references.h"

#include <optional>

namespace zuvo::data {

namespace {

// The value of `name="..."` in a tag's attribute list, or nothing.
std::optional<QString> quotedAttribute(QStringView attributes, QStringView name) {
    // Steps from attribute to attribute instead of searching for the name, so text inside quotes
    // cannot pass for one. In METHOD=AES-128,URI="k?a=1,2" the first key ends at 6 and its comma
    // is at 14; from 15 the key is URI and the result is k?a=1,2, inner comma included.
    qsizetype at = 0;
    while (at < attributes.size()) {
        const qsizetype eq = attributes.indexOf(u'=', at);
        if (eq < 0) {
            return std::nullopt;
        }
        const QStringView key = attributes.sliced(at, eq - at).trimmed();
        qsizetype next = eq + 1;
        if (next < attributes.size() && attributes[next] == u'"') {
            const qsizetype close = attributes.indexOf(u'"', next + 1);
            if (close < 0) {
                return std::nullopt;
            }
            if (key == name) {
                return attributes.sliced(next + 1, close - next - 1).toString();
            }
            // Moves past the closing quote, so the comma search below cannot stop inside the
            // value.
            next = close + 1;
        }
        const qsizetype comma = attributes.indexOf(u',', next);
        if (comma < 0) {
            return std::nullopt;
        }
        at = comma + 1;
    }
    return std::nullopt;
}

// The name includes the colon, which keeps #EXT-X-MEDIA: from matching #EXT-X-MEDIA-SEQUENCE:.
// namesPlaylist picks the list the address goes to.
struct Tag {
    QStringView name;
    bool namesPlaylist;
};
// The tags whose URI attribute is an address.
constexpr Tag kUriTags[] = {
    {u"#EXT-X-MEDIA:", true},         {u"#EXT-X-I-FRAME-STREAM-INF:", true},
    {u"#EXT-X-KEY:", false},          {u"#EXT-X-SESSION-KEY:", false},
    {u"#EXT-X-MAP:", false},          {u"#EXT-X-PART:", false},
    {u"#EXT-X-PRELOAD-HINT:", false}, {u"#EXT-X-RENDITION-REPORT:", true},
    {u"#EXT-X-SESSION-DATA:", false},
};

int defaultPort(const QUrl& url) {
    if (url.scheme() == QLatin1String("https")) {
        return 443;
    }
    if (url.scheme() == QLatin1String("http")) {
        return 80;
    }
    // Other schemes have no default here; two such URLs without a port compare equal on -1.
    return -1;
}

} // namespace

PlaylistReferences playlistReferences(QStringView text, const QUrl& base) {
    PlaylistReferences refs;
    const auto add = [&](QList<QUrl>& to, QStringView address) {
        // A relative address is resolved against the base; an absolute one stays as it is.
        to.append(base.resolved(QUrl(address.toString())));
    };
    bool multivariant = false;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        // Trimming also drops the carriage return of a CRLF line end.
        const QStringView line = text.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty()) {
            continue;
        }
        if (!line.startsWith(u'#')) {
            add(multivariant ? refs.playlists : refs.others, line);
            // One stream tag covers one address; blank lines and other tags in between leave the
            // flag set.
            multivariant = false;
            continue;
        }
        if (line.startsWith(u"#EXT-X-STREAM-INF:")) {
            multivariant = true; // the next address line is a variant playlist
            continue;
        }
        for (const Tag& tag : kUriTags) {
            if (line.startsWith(tag.name)) {
                // A tag without a quoted URI adds nothing.
                if (const auto uri = quotedAttribute(line.sliced(tag.name.size()), u"URI")) {
                    add(tag.namesPlaylist ? refs.playlists : refs.others, *uri);
                }
                break;
            }
        }
    }
    return refs;
}

bool isSameOrigin(const QUrl& a, const QUrl& b) {
    return a.isValid() && b.isValid() && !a.host().isEmpty() &&
           a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

} // namespace zuvo::data
