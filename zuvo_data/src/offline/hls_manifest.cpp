/*
 * Splits an HLS playlist into trimmed, non-empty lines and can write it out again with other names
 * for its URIs. `parse` fills `lines_` with every kept line and `uris_` with those not starting
 * with #; `isPlayable` and `localise` read these.
 */
#include "zuvo_data/src/offline/hls_manifest.h"

namespace zuvo::data {

namespace {

bool isSpace(QChar c) {
    const char16_t u = c.unicode();
    // U+FEFF counts as space, so a byte order mark before #EXTM3U is trimmed off and `isPlayable`
    // still matches.
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

QStringView trimmed(QStringView s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isSpace(s[from])) {
        ++from;
    }
    while (to > from && isSpace(s[to - 1])) {
        --to;
    }
    return s.sliced(from, to - from);
}

} // namespace

HlsManifest HlsManifest::parse(QStringView text) {
    HlsManifest m;
    qsizetype start = 0;
    // With <= a final empty piece is also visited: "a\n" gives "a", then an empty line that is
    // skipped, and start 3 ends the loop.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        // A carriage return before the line feed belongs to the break; trimming drops it.
        const QStringView line = trimmed(text.sliced(start, end - start));
        if (!line.isEmpty()) {
            m.lines_.append(line.toString());
            if (!line.startsWith(u'#')) {
                m.uris_.append(line.toString());
            }
        }
        start = end + 1;
    }
    return m;
}

bool HlsManifest::isPlayable() const {
    return !lines_.isEmpty() && lines_.first() == QLatin1String("#EXTM3U") && !uris_.isEmpty();
}

QString HlsManifest::localise(const std::function<QString(int)>& name) const {
    QString out;
    int n = 0;
    for (const QString& line : lines_) {
        // The number passed to `name` counts URI lines from 0, so it is also the index in `uris_`;
        // a repeated URI gets a new number each time.
        out += line.startsWith(u'#') ? line : name(n++);
        out += u'\n';
    }
    return out.isEmpty() ? QStringLiteral("\n") : out;
}

} // namespace zuvo::data
