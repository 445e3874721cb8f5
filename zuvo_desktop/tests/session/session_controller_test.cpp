/*
 * Drives a session controller directly over an in-memory token store and checks its signed-in
 * state, counters, stashed intent and change notifications, with no provider container or service
 * around it. Each test builds a Watched, makes calls on its session and compares running totals,
 * so an expected number depends on the calls made above it. The asynchronous calls, restoring and
 * signing out, are waited for before anything is checked.
 */
#include "zuvo_desktop/src/session/session_controller.h"

#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

using zuvo::desktop::SessionController;
namespace test = zuvo::testing;
using zuvo::testing::InMemoryTokenStore;

namespace {

struct Watched {
    explicit Watched(
        std::shared_ptr<InMemoryTokenStore> store = std::make_shared<InMemoryTokenStore>())
        : tokens(std::move(store)), session(tokens) {
        // Connected before a test can make a call, so the count starts with the first change the
        // test causes.
        QObject::connect(&session, &SessionController::changed, [this] { ++notifications; });
    }
    std::shared_ptr<InMemoryTokenStore> tokens;
    // Declared after tokens because it is built from them, and members are initialised in
    // declaration order.
    SessionController session;
    int notifications = 0;
};

} // namespace

TEST(SessionController, RestoreSignsInForAnyStoredAccessTokenEvenAnEmptyOne) {
    for (auto stored :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("a")}) {
        Watched w(std::make_shared<InMemoryTokenStore>(stored, std::nullopt));
        zuvo::testing::waitFor(w.session.restore());
        EXPECT_TRUE(w.session.isRestored());
        EXPECT_EQ(w.session.isSignedIn(), stored.has_value());
        EXPECT_EQ(w.notifications, 1);
        EXPECT_EQ(w.session.signInCount(), 0); // a restored sign-in is not counted
    }
}

TEST(SessionController, SignInCountsOnceAndExpiryAlwaysCountsAndNotifies) {
    Watched w;
    w.session.signedIn();
    w.session.signedIn();
    EXPECT_EQ(w.session.signInCount(), 1);
    EXPECT_EQ(w.notifications, 1);

    // Only the first report changes anything: one notification for the sign-in and one here make
    // 2, and the two expiries below bring the total to 4.
    w.session.profileCompleted(true);
    w.session.profileCompleted(true);
    EXPECT_EQ(w.notifications, 2);

    w.session.stashIntent("/cart");
    w.session.expired();
    EXPECT_FALSE(w.session.isSignedIn());
    EXPECT_FALSE(w.session.profileComplete().has_value());
    EXPECT_FALSE(w.session.takeIntent().has_value());
    w.session.expired(); // already signed out: still counted and notified
    EXPECT_EQ(w.session.expiryCount(), 2);
    EXPECT_EQ(w.notifications, 4);
    EXPECT_EQ(w.tokens->clears(), 0); // the client clears the tokens, not the controller
}

TEST(SessionController, IntentSkipsSignInPagesAndIsTakenOnce) {
    Watched w;
    // A sign-in page is not kept as an intent, so there is nothing to return to afterwards.
    w.session.stashIntent("/auth/otp");
    EXPECT_FALSE(w.session.intent().has_value());
    w.session.stashIntent("/cart");
    w.session.signedIn(); // the intent survives a sign-in
    EXPECT_EQ(w.session.takeIntent(), QString("/cart"));
    EXPECT_FALSE(w.session.takeIntent().has_value());
    EXPECT_EQ(w.notifications, 1); // stashing and taking never notify
}

TEST(SessionController, SignOutClearsTokensKeepsCountersAndNextSignInCounts) {
    Watched w(std::make_shared<InMemoryTokenStore>(QString("a"), QString("r")));
    zuvo::testing::waitFor(w.session.restore());
    w.session.signedIn(); // already signed in: nothing
    w.session.expired();
    w.session.signedIn();
    w.session.profileCompleted(false);
    zuvo::testing::waitFor(w.session.signOut());
    EXPECT_EQ(w.tokens->clears(), 1);
    EXPECT_FALSE(w.tokens->accessToken().has_value());
    EXPECT_FALSE(w.session.isSignedIn());
    EXPECT_FALSE(w.session.profileComplete().has_value());
    // The restore and the repeated signedIn add nothing. Only the sign-in after the expiry counts,
    // and signing out leaves both counters as they were.
    EXPECT_EQ(w.session.signInCount(), 1);
    EXPECT_EQ(w.session.expiryCount(), 1);
    w.session.signedIn();
    EXPECT_EQ(w.session.signInCount(), 2);
}
