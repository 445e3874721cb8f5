/*
 * Checks how an address becomes a page: the redirect rules for signed-out and signed-in users, the
 * limit on redirects in a row, and the matching of paths to the route table. Most cases are rows
 * of a table that go through the real resolver with a session controller behind it. Redirects have
 * a side effect, since the controller may remember the wanted location as an intent and give it
 * back after sign-in, so the rows check the final address and then the intent left over.
 */
#include "zuvo_desktop/src/router/redirect_rules.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo::desktop;
using zuvo::testing::InMemoryTokenStore;

namespace {

using zuvo::testing::u8;

struct Session {
    // `unknown` means that nothing has been reported about the profile, which the rules treat
    // differently from `incomplete`.
    enum Profile { unknown, complete, incomplete };
    explicit Session(bool signedIn = false, Profile profile = unknown)
        : controller(std::make_shared<InMemoryTokenStore>()) {
        if (signedIn) {
            controller.signedIn();
        }
        if (profile != unknown) {
            controller.profileCompleted(profile == complete);
        }
    }
    // The location shown for `location`, or "error" for the error page.
    QString resolve(const QString& location) {
        // The resolver knows nothing of sessions. It calls this function for the redirects, and
        // the calls may store or take the controller's intent.
        const Resolution r = resolveLocation(
            location, [this](const Location& l) { return sessionRedirect(controller, l); });
        return r.match ? r.location.text : u8("error");
    }
    SessionController controller;
};

} // namespace

TEST(Redirects, SignedOut) {
    const struct {
        QString from;
        const char* to;
        std::optional<const char*> intent;
    } rows[] = {
        {u8("/orders/12"), "/auth/phone", "/orders/12"},
        {u8("/wallet"), "/wallet", std::nullopt},
        {u8("/courses/intro"), "/courses/intro", std::nullopt},
        {u8("/auth/phone"), "/auth/phone", std::nullopt},
        {u8("/auth/otp"), "/auth/otp", std::nullopt},
        {u8("/home"), "/dashboard", std::nullopt},
        {u8("/home?ref=mail"), "/dashboard?ref=mail", std::nullopt},
        {u8("/home?q=a+b"), "/dashboard?q=a+b", std::nullopt},
        {u8("/learn/intro/abc"), "/auth/phone", "/learn/intro/abc"},
        {u8("/quizzes/x"), "/auth/phone", "/quizzes/x"},
        {u8("/workshops/x"), "/dashboard", std::nullopt},
        {u8("/workshops/9"), "/workshops/9", std::nullopt},
        {u8("/courses/intro/reviews"), "/courses/intro?tab=reviews", std::nullopt},
        {u8("/support/1042"), "/auth/phone", "/support/1042"},
        {u8("zuvo://courses/abc"), "/courses/abc", std::nullopt},
        {u8("zuvo://courses/abc?utm_source=x"), "/courses/abc?utm_source=x", std::nullopt},
        {u8("https://") + zuvo::desktop::BuildSettings::webHost() + u8("/no-such-page"),
         "/dashboard", std::nullopt},
        {u8("ftp://x/y"), "/dashboard", std::nullopt},
        {u8("/no-such-page"), "error", std::nullopt},
    };
    for (const auto& row : rows) {
        // A new session per row, as an intent left by one row would show up in the next.
        Session s;
        EXPECT_EQ(s.resolve(row.from), u8(row.to)) << row.from.toStdString();
        const std::optional<QString> intent = s.controller.intent();
        EXPECT_EQ(intent, row.intent ? std::optional<QString>(u8(*row.intent)) : std::nullopt)
            << row.from.toStdString();
    }
}

TEST(Redirects, SignedIn) {
    // On a sign-in page, a complete profile takes the intent and leaves none, while an unknown one
    // follows it and keeps it. An incomplete profile leads to the profile page and stores the
    // location asked for. Bad ids fall back to a nearby page, such as /courses/intro for
    // /learn/intro/abc, but a broken escape like %ZZ or a path without a route is an error.
    const struct {
        Session::Profile profile;
        const char* intent; // stashed first, or null
        const char* from;
        const char* to;
        std::optional<const char*> intentAfter;
    } rows[] = {
        // Profile not yet known: the intent is read, not taken.
        {Session::unknown, "/orders/12", "/auth/otp", "/orders/12", "/orders/12"},
        {Session::unknown, nullptr, "/auth/otp", "/dashboard", std::nullopt},
        {Session::complete, nullptr, "/auth/phone", "/dashboard", std::nullopt},
        {Session::complete, "/orders/12", "/auth/phone", "/orders/12", std::nullopt},
        {Session::incomplete, nullptr, "/courses", "/auth/profile", "/courses"},
        {Session::incomplete, nullptr, "/auth/profile", "/auth/profile", std::nullopt},
        // The sign-in page is never remembered.
        {Session::incomplete, "/courses", "/auth/phone", "/auth/profile", "/courses"},
        {Session::complete, nullptr, "/quizzes/7", "/quizzes/7", std::nullopt},
        {Session::complete, nullptr, "/quizzes/x", "/dashboard", std::nullopt},
        {Session::complete, nullptr, "/learn/intro/abc", "/courses/intro", std::nullopt},
        {Session::complete, nullptr, "/learn/intro/12", "/learn/intro/12", std::nullopt},
        {Session::complete, nullptr, "/support/1042", "/support?ticket=1042", std::nullopt},
        {Session::complete, nullptr, "/certificates/ABC123", "/certificates", std::nullopt},
        {Session::complete, nullptr, "/courses/%ZZ", "error", std::nullopt},
        {Session::complete, nullptr, "/learn/intro", "error", std::nullopt},
    };
    for (const auto& row : rows) {
        Session s(true, row.profile);
        // Stored before resolving, as if an earlier redirect had left it.
        if (row.intent) {
            s.controller.stashIntent(u8(row.intent));
        }
        EXPECT_EQ(s.resolve(u8(row.from)), u8(row.to)) << row.from;
        const std::optional<QString> intent = s.controller.intent();
        EXPECT_EQ(intent,
                  row.intentAfter ? std::optional<QString>(u8(*row.intentAfter)) : std::nullopt)
            << row.from;
    }
}

TEST(Redirects, SixthRedirectInARowIsTheErrorPage) {
    int calls = 0;
    // Sends /a to /b and back, so it never settles. Five redirects are followed and the sixth
    // call's answer ends in the error page, hence 6 calls.
    const auto loop = [&](const Location& l) -> std::optional<QString> {
        ++calls;
        return l.path == u8("/a") ? u8("/b") : u8("/a");
    };
    const Resolution r = resolveLocation(u8("/a"), loop);
    EXPECT_FALSE(r.match);
    EXPECT_EQ(calls, 6);

    // Five in a row still arrive.
    int left = 5;
    // Redirects five times and has none left on the sixth call, so /cart is shown. From the second
    // call on it sends /cart to itself, and such a redirect counts like the others.
    const auto chain = [&](const Location&) -> std::optional<QString> {
        if (left == 0) {
            return std::nullopt;
        }
        --left;
        return u8("/cart");
    };
    EXPECT_TRUE(resolveLocation(u8("/wallet"), chain).match);
}

TEST(Routes, MatchingAndParameters) {
    const auto match = [](const char* location) {
        return matchRoute(Location::parse(u8(location)));
    };
    // Row numbers start at one, so index 30 holds number 31. Adding, removing or moving a route
    // means changing these lines along with the table.
    ASSERT_EQ(routeTable().size(), 34);
    EXPECT_EQ(routeTable()[30].pattern, u8("/auth/profile"));
    EXPECT_EQ(routeTable()[30].number, 31);

    const auto lesson = match("/learn/intro/12?t=3");
    // Stops the test when nothing matched, since the lines after it read through the result.
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->row->number, 5);
    EXPECT_EQ(lesson->params.value(u8("course")), u8("intro"));
    EXPECT_EQ(lesson->params.value(u8("lesson")), u8("12"));

    // Segments are decoded; "+" is not a space in a path.
    const auto course = match("/courses/a%20b+c");
    ASSERT_TRUE(course);
    EXPECT_EQ(course->params.value(u8("slug")), u8("a b+c"));

    // One page per route and path: the query plays no part, the path does.
    EXPECT_EQ(match("/parts?page=2")->pageKey, match("/parts")->pageKey);
    EXPECT_NE(match("/parts/a")->pageKey, match("/parts/b")->pageKey);

    EXPECT_EQ(match("/quizzes/7")->row->navigator, Navigator::root);
    EXPECT_EQ(match("/workshops/7")->row->navigator, Navigator::shell);
    // Matching is case-sensitive.
    EXPECT_FALSE(match("/Courses"));

    // Whole numbers: ASCII digits only.
    EXPECT_EQ(wholeNumber(u8("0012")), 12);
    // Signs, spaces, fractions, hexadecimal and Persian digits are refused, and so is an empty
    // text. Twenty nines exceed 64 bits and must give no value instead of a wrapped one.
    for (const char* bad : {"", "-1", "+1", "1.0", " 1", "0x1F", "۱۲", "99999999999999999999"}) {
        EXPECT_FALSE(wholeNumber(u8(bad))) << bad;
    }
}
