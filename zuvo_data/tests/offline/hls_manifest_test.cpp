/*
 * Checks how HlsManifest splits a playlist text into trimmed lines, judges whether it can be
 * played and swaps its segment addresses for local names, all on text in memory.
 */
#include "zuvo_data/src/offline/hls_manifest.h"

#include <gtest/gtest.h>

using zuvo::data::HlsManifest;

namespace {

TEST(HlsManifest, Playability) {
    // The header must be the first line that is not blank, in capitals, with at least one address
    // after it. A byte order mark or leading blanks before it do no harm.
    const struct {
        const char16_t* text;
        bool playable;
    } cases[] = {
        {u"\uFEFF#EXTM3U\nA", true},
        {u"\n\n  #EXTM3U\nA\n", true},
        {u"#extm3u\nA", false},
        {u"#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-ENDLIST\n", false},
        {u"", false},
        {u"A\n#EXTM3U\nB", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(HlsManifest::parse(text).isPlayable(), c.playable) << text.toStdString();
    }
}

TEST(HlsManifest, LinesAreTrimmedAndWindowsLineEndsReadAsLineFeeds) {
    const auto crlf = HlsManifest::parse(u"#EXTM3U\r\n#EXTINF:2,\r\n  A \t\r\n\r\nB\u00A0\r\n");
    const auto lf = HlsManifest::parse(u"#EXTM3U\n#EXTINF:2,\nA\nB\n");
    EXPECT_EQ(crlf.lines(), lf.lines());
    EXPECT_EQ(crlf.uris(), (QStringList{"A", "B"}));
    // A lone carriage return does not end a line.
    EXPECT_EQ(HlsManifest::parse(u"#EXTM3U\nA\rB").uris(), QStringList{"A\rB"});
}

TEST(HlsManifest, LocaliseNamesTheSegmentsInOrderAndKeepsTags) {
    const auto name = [](int n) { return QStringLiteral("seg-%1.ts").arg(n); };
    // The numbers count addresses from 0, not lines. Blank lines vanish, and the text ends with a
    // line feed even if the input did not.
    EXPECT_EQ(HlsManifest::parse(u"#EXTM3U\r\n#EXTINF:2,\nA\n\nB").localise(name),
              "#EXTM3U\n#EXTINF:2,\nseg-0.ts\nseg-1.ts\n");
    EXPECT_EQ(HlsManifest::parse(u"#EXTM3U\nx\n#EXTINF:6,\ny\n#EXTINF:6,\nz\n#EXT-X-ENDLIST")
                  .localise(name),
              "#EXTM3U\nseg-0.ts\n#EXTINF:6,\nseg-1.ts\n#EXTINF:6,\nseg-2.ts\n#EXT-X-ENDLIST\n");
    const auto empty = HlsManifest::parse(u"");
    EXPECT_TRUE(empty.lines().isEmpty());
    EXPECT_TRUE(empty.uris().isEmpty());
    EXPECT_EQ(empty.localise(name), "\n");
}

} // namespace
