/*
 * Checks the app's locations in both directions: ZuvoRoutes builds them from ids, ZuvoDeepLink
 * resolves incoming links to them or to nullopt, and ZuvoAuthGuard says which need a sign-in. Most
 * tests are tables of input and expected output, with the input printed when a row fails. The
 * grammar test ties the parts together by sending its patterns through url() and resolve() and
 * expecting the same path back.
 */
#include "zuvo_core/src/routes.h"

#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/src/utf8.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zuvo::core;

using zuvo::testing::u8;

namespace {

const ZuvoDeepLink links(QStringLiteral("zuvo.example"));

// The web-site host with a prefix and a path.
QString site(const char* prefix, const char* path) {
    return u8(prefix) + links.siteHost() + u8(path);
}

} // namespace

TEST(ZuvoRoutes, Builders) {
    // A path segment and a query value are escaped differently. In a path a space becomes %20 and
    // "!" and "*" stay; in the query of supportForOrder a space becomes "+", "!" becomes %21 and
    // "*" becomes %2A.
    EXPECT_EQ(ZuvoRoutes::course(u8("a b/c")), u8("/courses/a%20b%2Fc"));
    EXPECT_EQ(ZuvoRoutes::course(u8("-_.!~*'()")), u8("/courses/-_.!~*'()"));
    // Text is escaped by its UTF-8 bytes, so the four Persian letters give eight escapes, followed
    // by %3F, %23 and %26.
    EXPECT_EQ(ZuvoRoutes::course(u8("دوره?#&")), u8("/courses/%D8%AF%D9%88%D8%B1%D9%87%3F%23%26"));
    EXPECT_EQ(ZuvoRoutes::lesson(u8("abc"), u8("12")), u8("/learn/abc/12"));
    EXPECT_EQ(ZuvoRoutes::post(u8("p 1")), u8("/blog/p%201"));
    EXPECT_EQ(ZuvoRoutes::part(u8("AB-12")), u8("/parts/AB-12"));
    EXPECT_EQ(ZuvoRoutes::order(u8("1001")), u8("/orders/1001"));
    EXPECT_EQ(ZuvoRoutes::payment(u8("0f8e-1")), u8("/checkout/pay/0f8e-1"));
    EXPECT_EQ(ZuvoRoutes::ticket(u8("T/1")), u8("/support/T%2F1"));
    EXPECT_EQ(ZuvoRoutes::workshop(u8("9")), u8("/workshops/9"));
    EXPECT_EQ(ZuvoRoutes::quiz(7), u8("/quizzes/7"));
    EXPECT_EQ(ZuvoRoutes::supportForOrder(u8("1001")), u8("/support?order=1001"));
    EXPECT_EQ(ZuvoRoutes::supportForOrder(u8("A!B 1")), u8("/support?order=A%21B+1"));
    EXPECT_EQ(ZuvoRoutes::supportForOrder(u8("a~b.c_d-e*")), u8("/support?order=a~b.c_d-e%2A"));
    EXPECT_EQ(ZuvoRoutes::supportForTicket(u8("T-1042")), u8("/support?ticket=T-1042"));
}

TEST(ZuvoDeepLink, Resolve) {
    const std::pair<QString, const char*> rows[] = {
        {u8("zuvo://courses/abc"), "/courses/abc"},
        {u8("zuvo://learn/abc/12"), "/learn/abc/12"},
        {u8("zuvo://dashboard"), "/dashboard"},
        {u8("zuvo://courses/abc?utm_source=x"), "/courses/abc?utm_source=x"},
        {u8("zuvo:/courses/abc"), "/courses/abc"},
        {u8("zuvo:///courses/abc"), "/courses/abc"},
        {u8("ZUVO://Courses/abc"), "/courses/abc"},
        {u8("zuvo://courses/abc#reviews"), "/courses/abc"},
        {site("https://", "/blog/post-1"), "/blog/post-1"},
        {site("https://www.", "/parts/AB-12"), "/parts/AB-12"},
        {u8("HTTPS://WWW.") + links.siteHost().toUpper() + u8("/parts/AB-12"), "/parts/AB-12"},
        {u8("/orders/1001"), "/orders/1001"},
        {u8("orders/1001"), "/orders/1001"},
        {u8("zuvo://courses"), "/courses"},
        {u8("zuvo://courses/a%20b"), "/courses/a b"},
        {u8("zuvo://courses/%D8%AF%D9%88%D8%B1%D9%87"), "/courses/دوره"},
        // With a query the path is encoded and the query form-encoded; the last repeat wins.
        {u8("zuvo://courses/a%20b?q=x+y&q=z%26w&flag&=skip&&e="), "/courses/a%20b?q=z%26w&flag&e"},
        {u8("zuvo://courses/abc?"), "/courses/abc"},
        // A decoded "?", "#" or "%" stays escaped in the location.
        {u8("zuvo://courses/a%3Fb%23c%25d"), "/courses/a%3Fb%23c%25d"},
        {u8("zuvo://user@courses:80/abc"), "/courses/abc"},
    };
    for (const auto& [link, expected] : rows) {
        EXPECT_EQ(links.resolve(link), u8(expected)) << link.toStdString();
    }
}

TEST(ZuvoDeepLink, LinksThatAreNotOurs) {
    // A link is refused unless its scheme, host and whole path fit. Plain http on the site host
    // fails, and so do one segment too many (courses/abc/extra) and one too few (learn/abc). An
    // escaped slash fails because x%2F..%2Fcheckout would decode to x/../checkout, which is more
    // than one segment.
    const QString rows[] = {
        u8("zuvo:/Courses/abc"), // the path keeps its case
        site("http://", "/courses/abc"),
        u8("https://elsewhere.example/courses/abc"),
        site("https://evil.", "/courses/abc"),
        u8("//") + links.siteHost() + u8("/courses/abc"),
        u8("zuvo://courses/abc/extra"),
        u8("zuvo://learn/abc"),
        u8("zuvo://"),
        site("https://", "/"),
        site("https://", ""),
        u8("zuvo://auth/phone"),
        u8("zuvo://settings"),
        u8("ftp://courses/abc"),
        u8(""),
        u8("/"),
        // Decoded segments must not change the path's shape.
        u8("zuvo://courses/x%2F..%2Fcheckout"),
        u8("zuvo://courses/a%2Fb"),
        u8("zuvo://learn/../checkout"),
        u8("zuvo://learn/%2E%2E/checkout"),
        u8("zuvo://learn/%2e/x"),
        u8("/learn/./x"),
        u8("zuvo://%2E%2E/checkout"),
        // Malformed escapes anywhere.
        u8("zuvo://courses/a%zz"),
        u8("zuvo://courses/a%2"),
        u8("zuvo://courses/abc?utm_source=%"),
        u8("zuvo://courses/%C3%28"), // not UTF-8
        u8("zuvo://courses:xx/abc"), // bad port
        u8("1zuvo://courses/abc"),
    };
    for (const auto& link : rows) {
        EXPECT_EQ(links.resolve(link), std::nullopt) << link.toStdString();
    }
}

TEST(ZuvoDeepLink, WithoutASiteHostNoWebLinkIsOurs) {
    const ZuvoDeepLink none;
    EXPECT_EQ(none.resolve(site("https://", "/courses/abc")), std::nullopt);
    EXPECT_EQ(none.resolve(u8("https:///courses/abc")), std::nullopt);
    EXPECT_EQ(none.resolve(u8("zuvo://courses/abc")), u8("/courses/abc"));
    EXPECT_EQ(none.resolve(u8("/courses/abc")), u8("/courses/abc"));
}

TEST(ZuvoDeepLink, GrammarAndUrl) {
    // An assertion, because the reads by position below need the entries to exist. Adding a
    // pattern changes this count, and one inserted early also shifts index 5.
    ASSERT_EQ(ZuvoDeepLink::grammar().size(), 23);
    EXPECT_EQ(ZuvoDeepLink::grammar().first().pattern(), u8("/home"));
    EXPECT_EQ(ZuvoDeepLink::grammar().at(5).segments(),
              QStringList({u8("learn"), u8("{course}"), u8("{lesson}")}));
    const ZuvoLinkPattern learn(u8("/learn/{course}/{lesson}"));
    EXPECT_TRUE(learn.matches({u8("learn"), u8("a"), u8("1")}));
    // An empty segment does not fill a placeholder, and fixed segments are compared with their
    // case.
    EXPECT_FALSE(learn.matches({u8("learn"), u8(""), u8("1")}));
    EXPECT_FALSE(learn.matches({u8("Learn"), u8("a"), u8("1")}));

    // Every pattern resolves, placeholders filled.
    for (const ZuvoLinkPattern& p : ZuvoDeepLink::grammar()) {
        QString path = p.pattern();
        // Fills each placeholder, so /learn/{course}/{lesson} becomes /learn/x1/x1. The expression
        // takes lowercase names only; a name with a digit would stay unfilled.
        path.replace(QRegularExpression(QStringLiteral("\\{[a-z]+\\}")), QStringLiteral("x1"));
        EXPECT_EQ(links.resolve(u8("zuvo:/") + path), path);
        EXPECT_EQ(links.resolve(links.url(path)), path);
    }

    EXPECT_EQ(links.url(u8("/courses/abc")), site("https://", "/courses/abc"));
    EXPECT_EQ(links.url(u8("courses/abc")), links.url(u8("/courses/abc")));
}

TEST(ZuvoAuthGuard, RequiresSignIn) {
    // Whole segments are compared, so /learning is open although it begins with /learn. Queries
    // and fragments change nothing. In the respelled rows %6C is "l", ".." climbs out of /courses,
    // and the broken escape in /orders%zz does not lift the guard.
    const std::pair<const char*, bool> rows[] = {
        {"/learn/abc/12", true},
        {"/orders", true},
        {"/support?order=1", true},
        {"/certificates/X1", true},
        {"/checkout/pay/abc", true},
        {"/my-courses", true},
        {"/addresses", true},
        {"/quizzes/7#q", true},
        {"/learning", false},
        {"/courses/abc", false},
        {"/wallet", false},
        {"/cart", false},
        {"/profile", false},
        {"/dashboard", false},
        {"/", false},
        // Spelled differently, the same page is still guarded.
        {"/%6Cearn/abc/12", true},
        {"/courses/../learn/abc/12", true},
        {"//learn/abc/12", true},
        {"/./orders", true},
        {"/orders%zz", true},
    };
    for (const auto& [location, guarded] : rows) {
        EXPECT_EQ(ZuvoAuthGuard::requiresSignIn(u8(location)), guarded) << location;
    }
    // Every resolved protected link stays guarded.
    EXPECT_TRUE(ZuvoAuthGuard::requiresSignIn(*links.resolve(u8("zuvo://learn/a%20b/1?x=1"))));
}
