/*
 * Drives a real DesktopRouter with go, push, pop and the actions object of the top page, then
 * reads the outcome from the locations on its stack. Calls such as openCourse therefore pass
 * through the router's own wiring before anything is checked. A SessionController over an
 * in-memory token store supplies the signed-in and profile state that decides whether a location
 * is shown or held back as the intent. Tests that need providers build a second router inside a
 * provider function, which gives it a Ref to read through.
 */
#include "zuvo_desktop/src/router/desktop_router.h"

#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_auth/src/otp_page.h"
#include "zuvo_feature_auth/src/phone_page.h"
#include "zuvo_feature_auth/src/profile_form_page.h"
#include "zuvo_feature_blog/src/blog_page.h"
#include "zuvo_feature_blog/src/post_page.h"
#include "zuvo_feature_cart/src/cart_page.h"
#include "zuvo_feature_cart/src/checkout_page.h"
#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_feature_catalog/src/courses_page.h"
#include "zuvo_feature_dashboard/src/dashboard_page.h"
#include "zuvo_feature_learn/src/lesson_page.h"
#include "zuvo_feature_learn/src/quiz_page.h"
#include "zuvo_feature_learn/src/quiz_providers.h"
#include "zuvo_feature_orders/src/payment_page.h"
#include "zuvo_feature_profile/src/my_courses_page.h"
#include "zuvo_feature_profile/src/profile_page.h"
#include "zuvo_feature_support/src/contact_page.h"
#include "zuvo_feature_wallet/src/wallet_page.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/test_kit.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zuvo::desktop;
using namespace zuvo::feature::auth;
using namespace zuvo::feature::profile;
using zuvo::feature::blog::BlogPage;
using zuvo::feature::blog::PostPage;
using zuvo::feature::catalog::CourseDetailPage;
using zuvo::feature::catalog::CourseDetailTab;
using zuvo::feature::catalog::CoursesPage;
using zuvo::feature::dashboard::DashboardPage;
using zuvo::feature::learn::LessonPage;
using zuvo::feature::learn::QuizPage;
using zuvo::feature::support::ContactPage;
using zuvo::feature::wallet::WalletPage;
using zuvo::testing::InMemoryTokenStore;
namespace domain = zuvo::domain;

namespace {

using zuvo::testing::u8;

// Bundles a session, a router running on it and the list of links that the router passed to its
// launcher.
struct Fixture {
    explicit Fixture(const char* start = "/dashboard", bool signedIn = true)
        : session(std::make_shared<SessionController>(std::make_shared<InMemoryTokenStore>())) {
        // The session is settled before the router exists, because the router applies the session
        // rules to its start location at once: with signedIn false, a start at /orders/ZV-1001
        // ends on /auth/phone.
        if (signedIn) {
            session->signedIn();
            session->profileCompleted(true);
        }
        router = std::make_unique<DesktopRouter>(u8(start), session);
        // The launcher records links instead of opening them. It captures this, so a Fixture has
        // to stay at the address where it was built.
        router->setUrlLauncher([this](const QUrl& url) { launched.append(url.toString()); });
    }
    // Casts the actions of the page that is on top right now, and a failed cast reports the
    // current location. Fetch them again after a step that changes the page, since the reference
    // belongs to the page it was taken from.
    template <class A> A& actions() {
        auto* a = qobject_cast<A*>(router->top()->actions());
        EXPECT_TRUE(a) << router->location().toStdString();
        return *a;
    }
    // Listed from the bottom of the stack to the top, so the last string is the page in view.
    QStringList locations() const {
        QStringList out;
        for (RouteEntry* e : router->stack()) {
            out.append(e->location());
        }
        return out;
    }
    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
    QStringList launched;
};

// Only the uuid is filled in, as it is the part that ends up in the location: p-1 gives
// /checkout/pay/p-1.
domain::PaymentIntent intent(const char* uuid) {
    domain::PaymentIntent i;
    i.paymentUuid = u8(uuid);
    return i;
}

} // namespace

TEST(DesktopRouter, DashboardCallbacks) {
    Fixture f;
    domain::ContinueLearning item;
    item.courseSlug = u8("arduino-basics");
    item.lastLessonId = 102;
    // The item knows its last lesson, so slug and id form /learn/arduino-basics/102, pushed above
    // the dashboard.
    f.actions<DashboardPage>().resume(item);
    EXPECT_EQ(f.locations(), QStringList({u8("/dashboard"), u8("/learn/arduino-basics/102")}));

    f.router->go(u8("/dashboard"));
    // A lesson id of -1 stands for no lesson to resume, and the course page is pushed instead.
    f.actions<DashboardPage>().resume(u8("arduino-basics"), -1);
    EXPECT_EQ(f.locations(), QStringList({u8("/dashboard"), u8("/courses/arduino-basics")}));

    f.router->go(u8("/dashboard"));
    f.actions<DashboardPage>().openBanner(u8("zuvo://parts/UNO-R3"));
    EXPECT_EQ(f.locations(), QStringList({u8("/parts/UNO-R3")}));
    f.router->go(u8("/dashboard"));
    // Only the https link may reach the launcher. The others must neither launch nor move the
    // stack, and the launched link must leave the stack alone too.
    for (const char* link : {"", "not a uri", "javascript:alert(1)", "https://shop.test/x"}) {
        f.actions<DashboardPage>().openBanner(u8(link));
    }
    EXPECT_EQ(f.locations(), QStringList({u8("/dashboard")}));
    EXPECT_EQ(f.launched, QStringList({u8("https://shop.test/x")}));
}

TEST(DesktopRouter, AnotherLessonReplacesTheLessonPage) {
    Fixture f("/my-courses");
    f.actions<MyCoursesActions>().openLesson(u8("arduino-basics"), 102);
    auto& lesson = f.actions<LessonPage>();
    // Without account state there is no page model to build.
    EXPECT_EQ(lesson.page(), nullptr);
    lesson.openLesson(103);
    // Lesson 103 takes the place of 102 on the stack, so stepping through lessons does not make it
    // deeper.
    EXPECT_EQ(f.locations(), QStringList({u8("/my-courses"), u8("/learn/arduino-basics/103")}));
    f.router->pop(); // back does not return to 102
    EXPECT_EQ(f.locations(), QStringList({u8("/my-courses")}));
}

TEST(DesktopRouter, CheckoutPayReplacesAndPaymentExits) {
    using zuvo::feature::cart::CartPage;
    using zuvo::feature::cart::CheckoutPage;
    using zuvo::feature::orders::PaymentActions;
    Fixture f("/cart");
    f.actions<CartPage>().checkOut();
    // The checkout was pushed above the cart, and pay puts the payment page in its place. An order
    // that has been handed to payment thus cannot be reached again by going back.
    f.actions<CheckoutPage>().pay(intent("p-1"), u8("ZV-1001"));
    EXPECT_EQ(f.locations(), QStringList({u8("/cart"), u8("/checkout/pay/p-1")}));
    // The location carries only the payment uuid, so the order reference travels in the handoff.
    // ASSERT protects the dereference on the next line.
    ASSERT_TRUE(f.router->top()->paymentHandoff());
    EXPECT_EQ(f.router->top()->paymentHandoff()->orderReference, u8("ZV-1001"));
    EXPECT_FALSE(f.actions<PaymentActions>().isTopUp());
    f.router->pop(); // back skips checkout
    EXPECT_EQ(f.locations(), QStringList({u8("/cart")}));

    // Without a handoff (a restart at that location): an order payment.
    f.router->go(u8("/checkout/pay/p-2"));
    EXPECT_FALSE(f.router->top()->paymentHandoff());
    // Without a handoff the reference given to result is enough to find the order, and the payment
    // page is left by a go, with nothing beneath.
    f.actions<PaymentActions>().result(u8("ZV-1001"));
    EXPECT_EQ(f.locations(), QStringList({u8("/orders/ZV-1001")}));
    f.router->go(u8("/checkout/pay/p-2"));
    f.actions<PaymentActions>().backToShop();
    EXPECT_EQ(f.locations(), QStringList({u8("/parts")}));

    // A top-up: both exits go to the wallet.
    f.router->go(u8("/wallet"));
    f.actions<WalletPage>().topUp(intent("t-1"), u8("TU-5"));
    EXPECT_TRUE(f.actions<PaymentActions>().isTopUp());
    // Under the rule for orders this would open /orders/TU-5. The top-up handoff makes the same
    // call end on /wallet.
    f.actions<PaymentActions>().result(u8("TU-5"));
    EXPECT_EQ(f.locations(), QStringList({u8("/wallet")}));

    f.router->go(u8("/checkout"));
    // An order that is already paid skips the payment page and leads straight to the order.
    f.actions<CheckoutPage>().paid(u8("ZV-7"));
    EXPECT_EQ(f.locations(), QStringList({u8("/orders/ZV-7")}));
}

TEST(DesktopRouter, BackToPopsAfterAPushAndGoesAfterAGo) {
    Fixture f("/blog");
    f.actions<BlogPage>().openPost(u8("p1"));
    EXPECT_TRUE(f.router->canPop());
    // The list lies beneath the pushed post, so back pops to it.
    f.actions<PostPage>().back();
    EXPECT_EQ(f.locations(), QStringList({u8("/blog")}));

    // A go leaves the post alone on the stack. With nothing to pop, back has to go to /blog
    // itself, and both ways end with the same single location.
    f.router->go(u8("/blog/p1"));
    EXPECT_FALSE(f.router->canPop());
    f.actions<PostPage>().back();
    EXPECT_EQ(f.locations(), QStringList({u8("/blog")}));

    f.router->go(u8("/profile/edit"));
    // The form follows the same rule with its own parent: opened by a go, it falls back to
    // /profile.
    f.actions<ProfileFormActions>().cancel();
    EXPECT_EQ(f.locations(), QStringList({u8("/profile")}));
}

TEST(DesktopRouter, FirstRunProfileDoneGoesToTheIntent) {
    // The override gives done() somewhere to leave the profile: the function it supplies writes
    // into the controller of profileProvider, which the test reads back at the end.
    zuvo::state::ProviderContainer container(
        {keepProfileProvider.overrideWith([](zuvo::state::Ref& ref) {
            return KeepProfile([controller = ref.read(profileProvider)](
                                   const domain::UserProfile& p) { controller->setState(p); });
        })});
    Fixture f("/dashboard");
    f.session->profileCompleted(false);
    // The incomplete profile holds this go on the form, and the wanted location is kept in the
    // session as its intent.
    f.router->go(u8("/orders"));
    EXPECT_EQ(f.locations(), QStringList({u8("/auth/profile")}));
    EXPECT_EQ(f.session->intent(), u8("/orders"));
    // The actions reach the profile holder through the router's reader.
    const zuvo::state::Provider<std::shared_ptr<DesktopRouter>> probe{
        "probe", [&](zuvo::state::Ref& ref) {
            // Built on the fixture's session, so the intent that the first router stored is the
            // one this second router has to follow.
            return std::make_shared<DesktopRouter>(u8("/auth/profile"), f.session, ref);
        }};
    // Reading the probe runs its function, and that is how the new router gets a Ref of this
    // container.
    auto router = container.read(probe);
    ASSERT_EQ(router->location(), u8("/auth/profile"));
    domain::UserProfile profile;
    profile.id = u8("42");
    profile.profileCompleted = true;
    qobject_cast<ProfileFormActions*>(router->top()->actions())->done(profile);
    EXPECT_EQ(container.read(profileProvider)->state()->id, u8("42"));
    EXPECT_EQ(f.session->profileComplete(), true);
    // The intent is used up by the navigation. If it stayed, a later rule check could still find
    // an old target.
    EXPECT_FALSE(f.session->intent());
    EXPECT_EQ(router->location(), u8("/orders"));
}

TEST(DesktopRouter, TheQuizPageHoldsItsQuizWithNoPaperBeforeAnAttempt) {
    Fixture f;
    zuvo::state::ProviderContainer container;
    const zuvo::state::Provider<std::shared_ptr<DesktopRouter>> probe{
        "probe", [&](zuvo::state::Ref& ref) {
            return std::make_shared<DesktopRouter>(u8("/quizzes/42"), f.session, ref);
        }};
    auto router = container.read(probe);
    ASSERT_EQ(router->location(), u8("/quizzes/42"));
    auto* page = qobject_cast<QuizPage*>(router->top()->actions());
    ASSERT_TRUE(page);
    // Compared by address: the page has to share the quiz held by the provider under key 42, the
    // id taken from the location, and not make one of its own.
    EXPECT_EQ(page->quiz(), container.read(zuvo::feature::learn::quizProvider(42)).get());
    EXPECT_FALSE(page->available()); // no quiz repository bound here
    EXPECT_EQ(page->paper(), nullptr);
    // The quiz is the only page on the stack, so back cannot pop and goes to the dashboard.
    page->back();
    EXPECT_EQ(router->location(), u8("/dashboard"));
}

TEST(DesktopRouter, NavigatorsAndPageSteps) {
    Fixture f("/courses");
    QSignalSpy shellSteps(f.router->shell(), &NavigatorModel::changed);
    QSignalSpy rootSteps(f.router->root(), &NavigatorModel::changed);
    QSignalSpy shown(f.router.get(), &DesktopRouter::pageShown);
    // Takes the newest step out of the spy, leaving older ones in place. An empty spy yields
    // Unchanged, so a signal that never came shows up as a wrong step and not as a read past the
    // end.
    const auto lastStep = [](QSignalSpy& spy) {
        return spy.isEmpty() ? NavigatorModel::Unchanged
                             : spy.takeLast().at(0).value<NavigatorModel::Step>();
    };
    // There are two navigators: root holds full-window pages with the shell as one of them, and
    // the shell's navigator holds the pages shown inside it.
    ASSERT_EQ(f.router->root()->pages().size(), 1); // the shell page
    EXPECT_EQ(f.router->shell()->pages().size(), 1);

    f.actions<CoursesPage>().openCourse(u8("intro"));
    EXPECT_EQ(lastStep(shellSteps), NavigatorModel::Push);
    // The first argument is the route's pattern with :slug left unfilled, not the location
    // /courses/intro.
    EXPECT_EQ(shown.takeLast(), QVariantList({u8("/courses/:slug"), u8("/courses")}));
    // A push inside the shell must leave the root navigator silent.
    EXPECT_TRUE(rootSteps.isEmpty());

    // A quiz covers the shell; a shell route pushed above it is a go.
    f.actions<CourseDetailPage>().openQuiz(31);
    EXPECT_EQ(lastStep(rootSteps), NavigatorModel::Push);
    EXPECT_EQ(f.router->root()->pages().size(), 2);
    // Before this call the stack is /courses, /courses/intro and the quiz. Afterwards root has
    // popped the quiz and the shell has replaced its pages, which leaves /cart alone.
    f.router->push(u8("/cart"));
    EXPECT_EQ(f.locations(), QStringList({u8("/cart")}));
    EXPECT_EQ(lastStep(rootSteps), NavigatorModel::Pop);
    EXPECT_EQ(lastStep(shellSteps), NavigatorModel::ReplaceAll);

    // A query-only go keeps the page.
    f.router->go(u8("/parts"));
    RouteEntry* parts = f.router->top();
    // The go to /parts has left its own signals in the spies. They are cleared so that the empty
    // checks below speak only of the query change.
    shellSteps.clear();
    shown.clear();
    QSignalSpy moved(parts, &RouteEntry::locationChanged);
    f.router->go(u8("/parts?page=2&q=a+b"));
    EXPECT_EQ(f.router->top(), parts);
    EXPECT_EQ(parts->location(), u8("/parts?page=2&q=a+b"));
    // The location keeps its encoded form, while the parsed query turns the plus sign of a+b into
    // a space.
    EXPECT_EQ(parts->query().value(u8("q")).toString(), u8("a b"));
    EXPECT_EQ(moved.size(), 1);
    EXPECT_TRUE(shellSteps.isEmpty());
    EXPECT_TRUE(shown.isEmpty());

    // Sign-in pages are full-window pages.
    f.router->go(u8("/auth/phone")); // signed in, complete: leaves for the dashboard
    EXPECT_EQ(f.locations(), QStringList({u8("/dashboard")}));
    f.router->go(u8("/no-such-page"));
    // An unknown location gets an error page that keeps the location asked for and stands alone in
    // the root navigator.
    ASSERT_EQ(f.router->root()->pages().size(), 1);
    EXPECT_EQ(f.router->top()->kind(), RouteEntry::Kind::error);
    EXPECT_EQ(f.router->location(), u8("/no-such-page"));
    f.router->push(u8("/blog"));
    // A push above the error page acts as a go, so back cannot lead to the error again.
    EXPECT_EQ(f.locations(), QStringList({u8("/blog")}));
}

TEST(DesktopRouter, SessionChangesRunTheRulesWithoutRemakingPages) {
    Fixture f("/orders/ZV-1001", false);
    EXPECT_EQ(f.router->location(), u8("/auth/phone"));
    // The refused location is remembered as the intent while the sign-in pages are shown.
    EXPECT_EQ(f.session->intent(), u8("/orders/ZV-1001"));
    f.actions<PhoneActions>().codeSent();
    EXPECT_EQ(f.router->location(), u8("/auth/otp"));

    // Signing in leaves the sign-in page for the intent while the profile is unknown.
    f.actions<OtpActions>().signedIn();
    EXPECT_EQ(f.router->location(), u8("/orders/ZV-1001"));
    // The intent outlives this step on purpose: if the profile proves incomplete, the form comes
    // first and the location is needed once more.
    EXPECT_EQ(f.session->intent(), u8("/orders/ZV-1001"));
    RouteEntry* order = f.router->top();
    EXPECT_TRUE(order->signedIn());

    // Then the profile turns out incomplete.
    f.session->profileCompleted(false);
    EXPECT_EQ(f.router->location(), u8("/auth/profile"));

    // Held on the form, the latest wanted location wins.
    f.router->go(u8("/wallet"));
    EXPECT_EQ(f.router->location(), u8("/auth/profile"));
    f.session->profileCompleted(true);
    EXPECT_EQ(f.router->location(), u8("/wallet"));

    // A refresh that keeps the location keeps the page and updates its flag.
    RouteEntry* wallet = f.router->top();
    // Expiry does not send the wallet to the sign-in page. The same RouteEntry stays on top and
    // only its signedIn flag turns false.
    f.session->expired();
    EXPECT_EQ(f.router->top(), wallet);
    EXPECT_FALSE(wallet->signedIn());
}

TEST(DesktopRouter, ContactLinksOnlyWhereAllowed) {
    Fixture f("/contact");
    auto& contact = f.actions<ContactPage>();
    contact.launchUri(u8("mailto:help@zuvo.test"));
    contact.launchUri(u8("tel:+982100000000"));
    contact.launchUri(u8("https://zuvo.test/")); // the launcher takes mail and phone links only
    contact.launchUri(u8("javascript:alert(1)"));
    // The two calls accept different schemes: openExternal refuses this mail link, although
    // launchUri took the same one above.
    contact.openExternal(u8("mailto:help@zuvo.test"));
    contact.openExternal(u8("file:///etc/passwd"));
    // Six calls leave two entries. Had openExternal let its mail link through, that address would
    // be listed twice.
    EXPECT_EQ(f.launched, QStringList({u8("mailto:help@zuvo.test"), u8("tel:+982100000000")}));
    contact.openTicket(u8("T 1"));
    // The ticket is encoded into the query, with the space of T 1 written as a plus sign.
    EXPECT_EQ(f.router->location(), u8("/support?ticket=T+1"));
}

TEST(DesktopRouter, AQueryChangeInPlaceIsAnnounced) {
    Fixture f("/cart");
    QSignalSpy changed(f.router.get(), &Navigation::locationChanged);
    RouteEntry* page = f.router->top();
    f.router->go(u8("/cart?x=1"));
    EXPECT_EQ(f.router->top(), page);
    EXPECT_EQ(changed.count(), 1);
    // Going to the location already shown is no change, so the count stays at one.
    f.router->go(u8("/cart?x=1"));
    EXPECT_EQ(changed.count(), 1);
}

TEST(DesktopRouter, ProfileTabsFollowTheQueryAndReplaceTheLocation) {
    // A tab that is absent or unknown selects the first one, index 0. Each start gets its own
    // Fixture, so the value is read while the page is being built.
    for (const char* start : {"/profile", "/profile?tab=", "/profile?tab=x"}) {
        Fixture f(start);
        EXPECT_EQ(f.actions<ProfileActions>().tab(), 0) << start;
    }
    Fixture f("/profile");
    auto& profile = f.actions<ProfileActions>();
    QSignalSpy changed(&profile, &ProfileActions::tabChanged);
    // Selecting a tab rewrites the location: index 1 becomes tab=appearance. It replaces the
    // entry, so there is no earlier tab to go back to.
    profile.selectTab(1);
    EXPECT_EQ(f.locations(), QStringList({u8("/profile?tab=appearance")}));
    EXPECT_FALSE(f.router->canPop());
    // The router may keep the page and move its location, or build it anew.
    auto& now = f.actions<ProfileActions>();
    EXPECT_EQ(now.tab(), 1);
    // The signal can be expected only if the page was kept. A page built anew starts on the right
    // tab and the old spy has nothing to report.
    if (&now == &profile) {
        EXPECT_GE(changed.count(), 1);
    }
    now.selectTab(2);
    EXPECT_EQ(f.locations(), QStringList({u8("/profile?tab=notifications")}));
}

// The router is made (and its start page with it) before the container is handed to it: the
// start page's actions are made again then, so a page that reads the container at once loads.
TEST(DesktopRouter, TheStartPageReadsTheContainerHandedLater) {
    Fixture f;
    zuvo::state::ProviderContainer container;
    const zuvo::state::Provider<std::shared_ptr<DesktopRouter>> probe{
        "probe", [&](zuvo::state::Ref& ref) {
            return std::make_shared<DesktopRouter>(u8("/courses/robotics-intro?tab=reviews"),
                                                   f.session, ref);
        }};
    auto router = container.read(probe);
    // A Ref alone does not give the course page its controller. It stays null until the container
    // is set.
    EXPECT_EQ(qobject_cast<CourseDetailPage*>(router->top()->actions())->controller(), nullptr);
    router->setContainer(&container);
    // Fetched again because setContainer has made new actions, so a pointer taken before that call
    // must not be used.
    auto* actions = qobject_cast<CourseDetailPage*>(router->top()->actions());
    ASSERT_TRUE(actions);
    EXPECT_NE(actions->controller(), nullptr);
    // The new actions must read the query again, or the tab asked for at the start would be lost.
    EXPECT_EQ(actions->tab(), CourseDetailTab::reviews);
}
