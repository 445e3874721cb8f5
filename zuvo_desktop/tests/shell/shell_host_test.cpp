/*
 * Checks the parts of the desktop shell: the width classes, the route history, and the state that
 * the shell host puts together from the route, the feeds, the payment and the connection. It also
 * checks where the host navigates for destinations, account actions and sign-out. HostFixture
 * overrides the feed providers with lambdas that read its feeds member, so a test fills feeds,
 * calls start and reads the result through s(). A feed edited after start is brought in by change,
 * which rebuilds the provider and runs the event loop.
 */
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/snack_area.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/shell/route_history.h"
#include "zuvo_desktop/src/shell/shell_feeds.h"
#include "zuvo_desktop/src/shell/shell_host.h"
#include "zuvo_feature_orders/src/payment_controller.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_testing/support/gateway_memory.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/shell_breakpoint.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

using namespace zuvo::desktop;
namespace profile = zuvo::feature::profile;
namespace state = zuvo::state;
namespace domain = zuvo::domain;

namespace {

using zuvo::testing::u8;

// Each limit is tried from both sides (1099 and 1100, 1199 and 1200, 1399 and 1400), which fixes
// that the limit itself belongs to the wider class. NaN compares false with every number and has
// to end up in the narrowest class.
TEST(ShellBreakpoint, WidthClassesAndAsideWidth) {
    const struct {
        double width;
        zuvo::ui::ZuvoShellBreakpoint::Value expected;
        // The result for a requested aside of 360: the two narrow classes cut it to 280, the wider
        // ones leave it.
        double aside;
        double maxContent;
    } rows[] = {
        {1099, zuvo::ui::ZuvoShellBreakpoint::rail, 280, 0},
        {1100, zuvo::ui::ZuvoShellBreakpoint::compact, 280, 0},
        {1199, zuvo::ui::ZuvoShellBreakpoint::compact, 280, 0},
        {1200, zuvo::ui::ZuvoShellBreakpoint::fluid, 360, 0},
        {1399, zuvo::ui::ZuvoShellBreakpoint::fluid, 360, 0},
        {1400, zuvo::ui::ZuvoShellBreakpoint::baseline, 360, 1180},
        {std::numeric_limits<double>::quiet_NaN(), zuvo::ui::ZuvoShellBreakpoint::rail, 280, 0},
    };
    for (const auto& row : rows) {
        const auto b = zuvo::ui::ZuvoShellBreakpoint::of(row.width);
        // The width goes into the failure message, since the loop would otherwise not tell which
        // row failed.
        EXPECT_EQ(b, row.expected) << row.width;
        EXPECT_EQ(b.asideWidth(360), row.aside) << row.width;
        EXPECT_EQ(b.contentMaxWidth(), row.maxContent) << row.width;
    }
}

TEST(RouteHistory, BackForwardAndTheForwardPart) {
    DesktopRouteHistory h;
    // An index of -1 marks the empty history. Moving either way then returns nothing.
    EXPECT_EQ(h.index(), -1);
    EXPECT_EQ(h.back(), std::nullopt);
    EXPECT_EQ(h.forward(), std::nullopt);
    for (const char* l : {"/a", "/b", "/c"}) {
        h.record(u8(l));
    }
    h.record(u8("/c")); // the same again adds nothing
    EXPECT_EQ(h.entries().size(), 3);
    // back moves the position as well as returning the entry: the index goes from 2 to 1.
    EXPECT_EQ(h.back(), u8("/b"));
    h.record(u8("/b")); // going there reports it: ignored, the forward part stays
    EXPECT_EQ(h.back(), u8("/a"));
    EXPECT_EQ(h.back(), std::nullopt);
    EXPECT_EQ(h.forward(), u8("/b"));
    // The position is on "/b" with "/c" ahead of it. A new location cuts off "/c" and takes its
    // place, so nothing is left to go forward to.
    h.record(u8("/d"));
    EXPECT_EQ(h.entries(), (QStringList{u8("/a"), u8("/b"), u8("/d")}));
    EXPECT_EQ(h.forward(), std::nullopt);
}

TEST(RouteHistory, KeepsTheLastFifty) {
    DesktopRouteHistory h;
    QSignalSpy changed(&h, &DesktopRouteHistory::changed);
    for (int i = 1; i <= 51; ++i) {
        h.record(QStringLiteral("/p/%1").arg(i));
    }
    // The recording that pushes out the oldest entry still counts as one change, not two.
    EXPECT_EQ(changed.count(), 51);
    EXPECT_EQ(h.entries().size(), 50);
    EXPECT_EQ(h.index(), 49);
    std::optional<QString> last;
    // Walks back until nothing is left, so last ends on the oldest entry kept. With 51 recorded
    // and 50 kept, "/p/1" is gone and that entry is "/p/2".
    while (auto l = h.back()) {
        last = l;
    }
    EXPECT_EQ(last, u8("/p/2"));
}

domain::UserProfile sara() {
    domain::UserProfile p;
    p.id = QStringLiteral("7");
    p.name = u8("سارا احمدی");
    p.tier = QStringLiteral("gold");
    return p;
}

// The group name and the key "gold" have to fit the tier set in sara(), or the host falls back to
// its general label.
domain::EnumLabels tierLabels() {
    domain::EnumLabels labels;
    domain::EnumLabels::Group tiers;
    tiers.insert(QStringLiteral("gold"), u8("هنرجوی طلایی"));
    labels.groups.insert(QStringLiteral("user_tier"), tiers);
    return labels;
}

// Feeds the test can change, through the providers' own seams.
struct Feeds {
    int cart = 0;
    std::optional<int> courses;
    std::optional<int> streak;
    bool unread = false;
    // Empty means signed out.
    std::optional<domain::UserProfile> user;
    domain::EnumLabels labels;
    // These count the runs of the overriding lambdas, which shows whether a provider was built at
    // all and not only whether its value is visible.
    int streakBuilds = 0;
    int labelBuilds = 0;
};

struct HostFixture : ::testing::Test {
    // Builds the container, then the router, then the host, because the host needs both. The
    // members are declared in the same order, so they are destroyed in reverse and the host goes
    // first. The lambdas read feeds whenever a provider is built, so values set before this call
    // are in the first state.
    void start(const char* location, std::vector<state::Override> extra = {}) {
        std::vector<state::Override> overrides{
            shellCartCountProvider.overrideWith([this](state::Ref&) { return feeds.cart; }),
            shellCourseTotalProvider.overrideWith([this](state::Ref&) { return feeds.courses; }),
            shellStreakDaysProvider.overrideWith([this](state::Ref&) {
                ++feeds.streakBuilds;
                return feeds.streak;
            }),
            shellHasUnreadProvider.overrideWith([this](state::Ref&) { return feeds.unread; }),
            profile::profileUserProvider.overrideWith([this](state::Ref&) { return feeds.user; }),
            profile::profileLabelsProvider.overrideWith([this](state::Ref&) {
                ++feeds.labelBuilds;
                return feeds.labels;
            }),
        };
        for (auto& o : extra) {
            overrides.push_back(std::move(o));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
        router = std::make_unique<DesktopRouter>(
            u8(location), [](const auto&) { return std::optional<QString>(); });
        host = std::make_unique<DesktopShellHost>(*container, *router);
    }
    // Writing to feeds notifies nobody. invalidate drops the old value, and processEvents lets the
    // pending updates reach the host before the test reads the state.
    template <class P> void change(const P& p) {
        container->invalidate(p);
        QCoreApplication::processEvents();
    }
    const DesktopShellState& s() const { return host->state(); }

    Feeds feeds;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<DesktopRouter> router;
    std::unique_ptr<DesktopShellHost> host;
};

TEST_F(HostFixture, PageCountOnlyOnTheCartAndTheCatalogue) {
    feeds.cart = 3;
    feeds.courses = 12;
    start("/cart");
    EXPECT_EQ(s().title, u8("سبد خرید"));
    EXPECT_EQ(s().subtitleLine(), u8("۳ کالا آمادهٔ پرداخت"));
    EXPECT_EQ(s().cartCount, 3);
    EXPECT_EQ(s().destination, ZuvoShellDestination::cart);
    // The row label takes the count as an argument and leaves it out at 0.
    EXPECT_EQ(ShellTable::rowLabel(ZuvoShellDestination::cart, 3),
              u8("سبد خرید، ۳ کالا در سبد خرید"));
    EXPECT_EQ(ShellTable::rowLabel(ZuvoShellDestination::cart, 0), u8("سبد خرید"));

    // The query makes the location differ from "/cart", so the number goes, while the rest of the
    // subtitle stays.
    router->go(u8("/cart?x=1"));
    EXPECT_EQ(s().pageCount, std::nullopt);
    EXPECT_EQ(s().subtitleLine(), u8("کالا آمادهٔ پرداخت"));

    router->go(u8("/courses"));
    EXPECT_EQ(s().subtitleLine(), u8("۱۲ دورهٔ تخصصی تعمیرات الکترونیک"));

    // An empty cart still counts.
    feeds.cart = 0;
    router->go(u8("/cart"));
    change(shellCartCountProvider);
    // Unlike the row label, the subtitle does write out a zero.
    EXPECT_EQ(s().subtitleLine(), u8("۰ کالا آمادهٔ پرداخت"));
}

TEST_F(HostFixture, SignedOutShowsTheGuestAndBuildsNoAccountState) {
    // The feeds hold values on purpose: with no user, the state must hide the streak and the
    // unread mark although both are there to be read. The cart does not depend on the account, so
    // its count stays.
    feeds.cart = 2;
    feeds.streak = 4;
    feeds.unread = true;
    start("/dashboard");
    EXPECT_FALSE(s().signedIn());
    EXPECT_EQ(s().streakDays, std::nullopt);
    EXPECT_FALSE(s().hasUnread);
    EXPECT_EQ(s().userName, std::nullopt);
    EXPECT_EQ(s().tierLabel, std::nullopt);
    EXPECT_EQ(s().cartCount, 2);
    // Hiding the values is not enough. The host must not build these providers while signed out,
    // so the counters stay at zero; the unread feed has no counter and is looked up in the
    // container instead.
    EXPECT_EQ(feeds.streakBuilds, 0);
    EXPECT_EQ(feeds.labelBuilds, 0);
    EXPECT_FALSE(container->contains(shellHasUnreadProvider));
}

TEST_F(HostFixture, SignedInUserTierStreakAndOffline) {
    feeds.user = sara();
    feeds.streak = 4;
    feeds.unread = true;
    start("/dashboard");
    EXPECT_EQ(s().userName, u8("سارا احمدی"));
    EXPECT_EQ(s().tierLabel, u8("هنرجو")); // the table has no label for the tier
    EXPECT_EQ(s().streakDays, 4);
    EXPECT_TRUE(s().hasUnread);
    EXPECT_FALSE(s().offline);

    feeds.labels = tierLabels();
    change(profile::profileLabelsProvider);
    EXPECT_EQ(s().tierLabel, u8("هنرجوی طلایی"));

    // This changes the object inside the provider, not a feed, so there is nothing to invalidate
    // and running the event loop is enough.
    container->read(connectivityProvider)->setOffline(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s().offline);
    // Going offline keeps the last known streak.
    EXPECT_EQ(s().streakDays, 4);

    // A streak of zero days counts as no streak, unlike an empty cart.
    feeds.streak = 0;
    change(shellStreakDaysProvider);
    EXPECT_EQ(s().streakDays, std::nullopt);
}

TEST_F(HostFixture, AnUnrelatedChangeMakesNoNewState) {
    feeds.courses = 12;
    start("/dashboard");
    // Attached after start, so building the first state is not counted.
    QSignalSpy changed(host.get(), &DesktopShellHost::stateChanged);
    feeds.courses = 13; // only read on "/courses"
    change(shellCourseTotalProvider);
    feeds.cart = 0;
    change(shellCartCountProvider); // the same value again
    EXPECT_EQ(changed.count(), 0);
    // A real change from 0 to 1 gives exactly one signal, which also proves that the spy would
    // have seen the earlier ones.
    feeds.cart = 1;
    change(shellCartCountProvider);
    EXPECT_EQ(changed.count(), 1);
}

// Every payment is already paid.
struct PaidPayments final : zuvo::data::PaymentRepository {
    zuvo::data::Outcome<domain::GatewayOptions> gateways(domain::GatewayPurpose) override {
        co_return zuvo::core::Ok{domain::GatewayOptions{}};
    }
    // Creating a payment fails here; the tests hand over a ready intent or none at all.
    zuvo::data::Outcome<domain::PaymentIntent> initPayment(QString, QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<domain::PaymentState> paymentState(QString) override {
        co_return zuvo::core::Ok{
            domain::PaymentState{QStringLiteral("paid"), QStringLiteral("ZV-1"), 5, true, true}};
    }
    // Not a coroutine itself: it passes on the task of paymentState, which keeps its own copy of
    // the id because it takes it by value.
    zuvo::data::Outcome<domain::PaymentState> verifyPayment(QString id) override {
        return paymentState(id);
    }
};

TEST_F(HostFixture, ThePaymentPageFollowsItsPayment) {
    namespace orders = zuvo::feature::orders;
    start("/checkout/pay/p-1",
          {orders::gatewayMemoryProvider.overrideWithValue(
               std::make_shared<zuvo::testing::RememberedGateway>()),
           orders::paymentRepositoryProvider.overrideWithValue(std::make_shared<PaidPayments>())});
    EXPECT_EQ(s().destination, ZuvoShellDestination::cart);
    EXPECT_EQ(s().title, u8("پرداخت"));
    EXPECT_EQ(s().subtitle, u8("در انتظار پاسخ درگاه"));

    // A top-up whose gateway form cannot be opened fails at once.
    domain::PaymentIntent form;
    // The repository would report this payment as paid, so the failed subtitle below shows that
    // the controller gave up before asking it.
    form.paymentUuid = QStringLiteral("p-1");
    form.method = QStringLiteral("POST");
    QCoro::waitFor(container->read(orders::paymentProvider(QStringLiteral("p-1")))
                       ->start(orders::PaymentHandoff{form, QStringLiteral("WT-1"), true}));
    QCoreApplication::processEvents();
    // The route is unchanged. The handoff alone moves the destination from the cart to the wallet.
    EXPECT_EQ(s().destination, ZuvoShellDestination::wallet);
    EXPECT_EQ(s().subtitle, u8("پرداخت انجام نشد"));

    // Payments are kept by the id in the path, so the failure and the top-up of p-1 do not carry
    // over to p-2.
    router->go(u8("/checkout/pay/p-2"));
    EXPECT_EQ(s().destination, ZuvoShellDestination::cart);
    container->read(orders::paymentProvider(QStringLiteral("p-2")))->stopWaiting();
    QCoreApplication::processEvents();
    EXPECT_EQ(s().subtitle, u8("وضعیت پرداخت هنوز روشن نیست"));

    router->go(u8("/checkout/pay/p-3"));
    // Without a handoff there is no form to open, so the controller asks for the state and gets
    // the paid answer.
    QCoro::waitFor(
        container->read(orders::paymentProvider(QStringLiteral("p-3")))->start(std::nullopt));
    QCoreApplication::processEvents();
    EXPECT_EQ(s().destination, ZuvoShellDestination::cart);
    EXPECT_EQ(s().subtitle, u8("پرداخت تأیید شد"));
}

TEST_F(HostFixture, DestinationsAndAccountActionsNavigate) {
    start("/dashboard");
    host->openDestination(ZuvoShellDestination::wallet);
    EXPECT_EQ(router->location(), u8("/wallet"));
    host->accountAction(ZuvoShellAccountAction::orders);
    EXPECT_EQ(router->location(), u8("/orders"));
    host->accountAction(ZuvoShellAccountAction::signIn);
    EXPECT_EQ(router->location(), u8("/auth/phone"));
    // 99 matches no action, so the location must stay where the last action left it.
    host->accountAction(99);
    EXPECT_EQ(router->location(), u8("/auth/phone"));
}

TEST_F(HostFixture, SignOutThenTheSignInPage) {
    int calls = 0;
    bool fail = false;
    feeds.user = sara();
    start("/profile",
          {profile::signOutProvider.overrideWithValue(profile::SignOut([&]() -> QCoro::Task<> {
              ++calls;
              if (fail) {
                  throw std::runtime_error("refused");
              }
              co_return;
          }))});
    fail = true;
    // The host keeps the exception to itself: if it came out of signOut, waitFor would rethrow it
    // and end the test here.
    QCoro::waitFor(host->signOut());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(router->location(), u8("/profile")); // a failed sign-out goes nowhere

    fail = false;
    QCoro::waitFor(host->signOut());
    EXPECT_EQ(router->location(), u8("/auth/phone"));
}

class ShownSnacks final : public SnackArea {
public:
    // Clearing is ignored, so shown keeps the earlier messages and the second one can be found at
    // index 1.
    void clear() override {}
    void show(const QString& text) override { shown << text; }
    QStringList shown;
};

// A sign-out that left something on the machine says what; once the tokens are gone the
// learner still goes to the sign-in page.
TEST_F(HostFixture, AnIncompleteSignOutSaysWhatStayed) {
    auto snacks = std::make_shared<ShownSnacks>();
    std::optional<SignOutIncomplete> outcome;
    start("/profile",
          {snackAreaProvider.overrideWithValue(std::shared_ptr<SnackArea>(snacks)),
           profile::signOutProvider.overrideWithValue(profile::SignOut([&]() -> QCoro::Task<> {
               // outcome is read at the moment of the throw, so each half of the test fills it
               // first. The co_return is never reached, but it makes the lambda a coroutine: the
               // exception then comes out when the task is awaited and not at the call.
               throw *outcome;
               co_return;
           }))});
    // The first flag says whether the sign-in data stayed. Here it is gone and only lessons and
    // account data remain, so the learner is told and still leaves the page.
    outcome.emplace(false, true, true);
    QCoro::waitFor(host->signOut());
    EXPECT_EQ(snacks->shown,
              QStringList{u8(
                  "از حساب خارج شدید، اما درس‌های ذخیره‌شده و "
                  "داده‌های حساب از این "
                  "دستگاه پاک نشد.")});
    EXPECT_EQ(router->location(), u8("/auth/phone"));

    router->go(u8("/profile"));
    // The opposite case: the sign-in data is still there, so the learner stays on the profile page
    // and can try again.
    outcome.emplace(true, false, false);
    QCoro::waitFor(host->signOut());
    // value(1) gives an empty string when there is no second message, so a missing one fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(snacks->shown.value(1),
              u8("خروج کامل نشد: اطلاعات ورود از این دستگاه پاک نشد. دوباره تلاش کنید."));
    EXPECT_EQ(router->location(), u8("/profile"));
}

TEST_F(HostFixture, SignOutCompletingAfterTheShellWentNavigatesNowhere) {
    // Runs in the middle of a sign-out. It has to be set before each call, since calling an empty
    // std::function throws.
    std::function<void()> during;
    start("/profile",
          {profile::signOutProvider.overrideWithValue(profile::SignOut([&]() -> QCoro::Task<> {
              during();
              co_return;
          }))});
    // The rules moved the page away meanwhile.
    during = [&] { router->go(u8("/auth/otp")); };
    QCoro::waitFor(host->signOut());
    // The host must notice that the page has changed and not replace it with "/auth/phone".
    EXPECT_EQ(router->location(), u8("/auth/otp"));

    // The host itself went.
    router->go(u8("/profile"));
    // Destroys the host while its own signOut is still under way, so nothing after that point may
    // use the host. The router belongs to the fixture and can still be asked for its location.
    during = [&] { host.reset(); };
    QCoro::waitFor(host->signOut());
    EXPECT_EQ(router->location(), u8("/profile"));
}

} // namespace
