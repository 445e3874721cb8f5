/*
 * Runs a table of link texts through isOpenableLink twice, first with its defaults and then with
 * mailto and tel allowed, and afterwards tries one permission alone and a QUrl argument.
 */
#include "zuvo_core/src/outside_link.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

TEST(OutsideLink, OnlyWebLinksUnlessMoreAreAllowed) {
    struct Row {
        const char* link;
        bool web;      // default
        bool withMail; // mailto and tel allowed
    };
    const Row rows[] = {
        {"https://pay.example/go?x=1", true, true},
        {"http://example.com", true, true},
        {"HTTPS://Example.com/a", true, true},
        {"  https://example.com  ", true, true},
        {"mailto:info@example.com", false, true},
        {"tel:+982112345678", false, true},
        {"https://", false, false},
        {"https:relative", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"zuvo://courses/abc", false, false},
        {"ftp://example.com", false, false},
        {"/courses/abc", false, false},
        {"mailto:", false, false},
        {"", false, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(isOpenableLink(QString::fromLatin1(r.link)), r.web) << r.link;
        EXPECT_EQ(isOpenableLink(QString::fromLatin1(r.link), {.mailto = true, .tel = true}),
                  r.withMail)
            << r.link;
    }
    // Each permission stands alone, so allowing mailto leaves tel refused.
    EXPECT_FALSE(isOpenableLink(QStringLiteral("tel:123"), {.mailto = true}));
    EXPECT_TRUE(isOpenableLink(QUrl(QStringLiteral("https://example.com"))));
}
