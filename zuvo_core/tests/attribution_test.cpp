/*
 * Checks how Attribution picks campaign parameters out of a link, or out of parameters that are
 * already parsed. Keys outside its list are ignored, values are trimmed, and a value left empty
 * drops its key. Expected lists are compared in order as well as in content.
 */
#include "zuvo_core/src/attribution.h"

#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/src/utf8.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

using zuvo::testing::u8;

// Keys match by exact case, so UTM_SOURCE finds nothing. Trimming comes after decoding: +%09+
// becomes space, tab, space and then nothing, which drops utm_medium.
TEST(Attribution, OfUri) {
    const std::pair<const char*, QueryParameters> rows[] = {
        {"zuvo://courses/abc?utm_source=%20news%20&utm_medium=&ref=friend&x=1",
         {{u8("utm_source"), u8("news")}, {u8("ref"), u8("friend")}}},
        // Key order follows the key list, not the link.
        {"zuvo://x?ref=r&utm_term=t&utm_content=c&utm_campaign=camp&utm_medium=m&utm_source=s",
         {{u8("utm_source"), u8("s")},
          {u8("utm_medium"), u8("m")},
          {u8("utm_campaign"), u8("camp")},
          {u8("utm_content"), u8("c")},
          {u8("utm_term"), u8("t")},
          {u8("ref"), u8("r")}}},
        {"zuvo://x?utm_source=spring+sale&utm_source=last", {{u8("utm_source"), u8("last")}}},
        {"zuvo://x?utm_campaign=%D8%A8%D9%87%D8%A7%D8%B1", {{u8("utm_campaign"), u8("بهار")}}},
        {"zuvo://x?UTM_SOURCE=a&utm_medium=+%09+", {}},
        {"", {}},
        {"zuvo://courses/abc", {}},
        // A malformed query gives nothing at all.
        {"zuvo://x?utm_source=a&ref=%zz", {}},
        {"zuvo://x?utm_source=%FF", {}},
    };
    for (const auto& [link, expected] : rows) {
        EXPECT_EQ(Attribution::ofUri(u8(link)), expected) << link;
    }
}

TEST(Attribution, OfParameters) {
    // The input has ref before utm_source, and the result still follows the key list.
    EXPECT_EQ(Attribution::ofParameters(
                  {{u8("x"), u8("1")}, {u8("ref"), u8(" friend ")}, {u8("utm_source"), u8("s")}}),
              (QueryParameters{{u8("utm_source"), u8("s")}, {u8("ref"), u8("friend")}}));
    EXPECT_EQ(Attribution::keys().size(), 6);
}
