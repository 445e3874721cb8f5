/*
 * Runs the root outlet over a real router and checks which page it shows and how pages change. The
 * fixture signs a session in, builds the router at a start location and loads the outlet; tests
 * then move the router and look pages up by their entry's key. Page items depend on the router, so
 * they are unloaded before it is destroyed. Transition tests step the harness clock by hand, which
 * makes the values between start and end exact enough to compare.
 */
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/route_table.h"
#include "zuvo_desktop/src/router/view_transition.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QQuickItem>
#include <QTest>

namespace {

using namespace zuvo::desktop;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// The root outlet over a router at `start`, signed in.
class RouterScreens : public ScreenTest {
protected:
    RouterScreens() : ScreenTest({&registerQmlModule}) {}

    QQuickItem* open(const char* start) {
        session = std::make_shared<SessionController>(
            std::make_shared<zuvo::testing::InMemoryTokenStore>());
        // Both steps come before the router is built, so its first location is already judged for
        // a signed-in user with a complete profile.
        session->signedIn();
        session->profileCompleted(true);
        router = std::make_unique<DesktopRouter>(u8(start), session);
        QQuickItem* root = harness.loadQml(R"(
import QtQuick
import Zuvo.Desktop
RouterOutlet {
    required property DesktopRouter router
    navigator: router.root
}
)",
                                           {{"router", QVariant::fromValue(router.get())}});
        harness.settle();
        return root;
    }
    void TearDown() override {
        // The pages go before the router.
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        ScreenTest::TearDown();
    }
    // The routed page of `entry`, or null.
    QQuickItem* pageOf(RouteEntry* entry) { return find(u8("page:") + entry->pageKey()); }

    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
};

// Every route's page, opened through the program's own module registration, makes its screen.
TEST_F(RouterScreens, OpensEveryRoute) {
    ASSERT_NE(open("/contact"), nullptr);
    // The router supplies a sample location per route, so a route added with a sample is covered
    // here without a change. The trace names the sample that failed.
    for (const QString& sample : router->samples()) {
        SCOPED_TRACE(sample.toStdString());
        router->go(sample);
        harness.settle();
        // Signed in, the sign-in pages lead on to the dashboard.
        EXPECT_EQ(router->location(), sample.startsWith(u8("/auth/")) ? u8("/dashboard") : sample);
        RouteEntry* top = router->top();
        QQuickItem* page = pageOf(top);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(top->page().isEmpty());
        // An entry may have a page name and still fail to build it, so the built content is
        // checked too.
        EXPECT_NE(page->property("content").value<QQuickItem*>(), nullptr);
    }
}

TEST_F(RouterScreens, ErrorPageLeadsBackToTheDashboard) {
    ASSERT_NE(open("/no/such/page?x=1"), nullptr);
    ASSERT_NE(find(u8("routeError")), nullptr);
    // The location is wrapped in a left-to-right isolate (U+2066 to U+2069), which keeps the
    // slashes and the query in order within right-to-left text.
    EXPECT_EQ(find(u8("location"))->property("text").toString(),
              u8("\u2066/no/such/page?x=1\u2069"));
    harness.shoot(u8("route-error"));
    QMetaObject::invokeMethod(find(u8("backToDashboard")), "activated");
    harness.settle();
    EXPECT_EQ(router->location(), u8("/dashboard"));
    EXPECT_NE(find(u8("dashboardView")), nullptr);
}

TEST_F(RouterScreens, PushFadesAndRisesOver180ms) {
    ASSERT_NE(open("/contact"), nullptr);
    // Set only after the first page has settled, so the push below is the only movement being
    // timed.
    harness.setReducedMotion(false);
    RouteEntry* covered = router->top();
    router->push(u8("/achievements"));
    RouteEntry* arriving = router->top();
    harness.advance(90);
    QQuickItem* in = pageOf(arriving);
    QQuickItem* out = pageOf(covered);
    ASSERT_TRUE(in && out);
    // Halfway through the 180 ms the eased value is 0.512. The rise follows the same curve over 10
    // units: 10 × (1 − 0.512) = 4.88 still to go.
    EXPECT_NEAR(in->opacity(), 0.512, 0.005);
    const auto offset = [](QQuickItem* page) {
        // The offset is read from the parent of the content, as that is the item that moves and
        // not the page itself.
        return page->property("content").value<QQuickItem*>()->parentItem()->y();
    };
    EXPECT_NEAR(offset(in), 4.88, 0.05);
    // The covered page is already gone at the halfway point and does not move, so the two pages
    // never show through each other here.
    EXPECT_DOUBLE_EQ(out->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(offset(out), 0.0);
    QQuickItem* content = in->property("content").value<QQuickItem*>();
    // 90 + 100 = 190 ms, just past the end.
    harness.advance(100);
    EXPECT_DOUBLE_EQ(in->opacity(), 1.0);

    // The page is built once: the transition moves it, it is not made again, and a new
    // query on the same page keeps it.
    EXPECT_EQ(pageOf(arriving)->property("content").value<QQuickItem*>(), content);
    harness.setReducedMotion(true);
    router->replace(u8("/achievements?tab=badges"));
    harness.settle();
    EXPECT_EQ(router->top(), arriving);
    EXPECT_EQ(pageOf(arriving)->property("content").value<QQuickItem*>(), content);

    // Reduced motion: no duration at all.
    router->push(u8("/cart"));
    // Advancing by zero still lets the change take effect, but gives an animation no time to run.
    // Full opacity here means that there was none.
    harness.advance(0);
    EXPECT_DOUBLE_EQ(pageOf(router->top())->opacity(), 1.0);
}

} // namespace
