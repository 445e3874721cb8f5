#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/orders_controller.h"
#include "zuvo_feature_orders/src/payment_controller.h"
#include "zuvo_feature_orders/src/payment_page.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/gateway_memory.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zuvo;
using feature::orders::PaymentController;
using feature::orders::PaymentHandoff;
using feature::orders::PaymentPhase;
using zuvo::testing::Gate;

namespace {

// The id behind page() and intent() by default. The fakes number new payments from 2, so an id
// such as pay-2 proves that a retry moved on to a new payment.
const QString P1 = QStringLiteral("pay-1");

using zuvo::testing::settle;

// Neither verified nor final, so a poll that gets this state goes on asking.
domain::PaymentState open(const QString& order = QStringLiteral("ZV-2041")) {
    return domain::PaymentState{QStringLiteral("pending"), order, 3335000, false, false};
}

// Verified and final, with a reference id: the state that ends a payment as paid.
domain::PaymentState paid(const QString& order = QStringLiteral("ZV-2041")) {
    return domain::PaymentState{QStringLiteral("paid"),      order, 3335000, true, true,
                                QStringLiteral("REF-778812")};
}

// Records each call and answers from values the test sets beforehand. It has no logic of its own
// about what a payment may do next.
struct FakePayments final : data::PaymentRepository {
    // Answers of paymentState in turn; the last one repeats.
    QList<core::Result<domain::PaymentState>> answers{core::Ok{open()}};
    // Used by verifyPayment alone; polls take theirs from the list above, so a test can make the
    // two disagree.
    core::Result<domain::PaymentState> verified = core::Ok{paid()};
    // Null lets a poll answer at once. The gate belongs to the test, which has to open it for the
    // held coroutine to go on.
    Gate* holdPoll = nullptr;
    Gate* holdVerify = nullptr;
    QStringList polled;
    QStringList verifiedIds;
    QList<qint64> polledAt;
    // Points at the fixture's clock, so the time of each poll can be read back; without a clock
    // each poll is noted at 0.
    const qint64* clock = nullptr;
    int inits = 0;

    data::Outcome<domain::GatewayOptions> gateways(domain::GatewayPurpose) override {
        co_return core::Ok{domain::GatewayOptions{}};
    }
    data::Outcome<domain::PaymentIntent> initPayment(QString, QString) override {
        ++inits;
        domain::PaymentIntent next;
        // The counter has already gone up here, so the first new payment is pay-2 and cannot be
        // mistaken for pay-1.
        next.paymentUuid = QStringLiteral("pay-%1").arg(inits + 1);
        next.action = QStringLiteral("https://pay.example/gw");
        next.method = QStringLiteral("GET");
        co_return core::Ok{next};
    }
    data::Outcome<domain::PaymentState> paymentState(QString id) override {
        // Noted before any gate, so the lists count requests made, including one whose answer is
        // still held.
        polled.append(id);
        polledAt.append(clock ? *clock : 0);
        // Chosen before the wait, so a change to the list while the gate is shut does not touch
        // this answer. With {open, paid} the first call takes open out and each later call copies
        // paid. The list must hold at least one entry, because first() needs one.
        const auto answer = answers.size() > 1 ? answers.takeFirst() : answers.first();
        if (holdPoll) {
            co_await holdPoll->wait();
        }
        co_return answer;
    }
    data::Outcome<domain::PaymentState> verifyPayment(QString id) override {
        verifiedIds.append(id);
        // Copied before the wait for the same reason as in paymentState.
        const auto answer = verified;
        if (holdVerify) {
            co_await holdVerify->wait();
        }
        co_return answer;
    }
};

struct FakeBrowser final : feature::orders::PaymentBrowser {
    QStringList opened;
    // By default the browser comes back as dismissed, which does not fail the payment: the
    // controller goes on to poll. A test that wants a refusal sets unavailable.
    domain::BrowserOutcome outcome = domain::BrowserOutcome::dismissed;
    QCoro::Task<domain::BrowserOutcome> open(QString address) override {
        opened.append(address);
        co_return outcome;
    }
};

using FakeMemory = zuvo::testing::RememberedGateway;

// Top-ups only; each answers a payment of its own.
struct FakeWallet final : data::WalletRepository {
    // Amount and gateway of each top-up asked for, in call order.
    QList<std::pair<qint64, QString>> topups;

    data::Outcome<domain::WalletBalance> balance() override {
        co_return core::Ok{domain::WalletBalance{}};
    }
    data::Outcome<domain::StatementPage> statement(domain::StatementQuery) override {
        co_return core::Ok{domain::StatementPage{}};
    }
    data::Outcome<domain::TopupIntent> topup(qint64 amount, QString driver) override {
        topups.append({amount, driver});
        domain::TopupIntent next;
        // The entry is already in the list, so the first top-up is WT-2 with payment topup-2, both
        // distinct from the ids a test starts with.
        next.orderNumber = QStringLiteral("WT-%1").arg(topups.size() + 1);
        next.intent.paymentUuid = QStringLiteral("topup-%1").arg(topups.size() + 1);
        next.intent.action = QStringLiteral("https://pay.example/gw");
        next.intent.method = QStringLiteral("GET");
        // Gives the controller an input to put into the address, so the opened address shows which
        // top-up it belongs to.
        next.intent.inputs = {{QStringLiteral("order"), next.orderNumber}};
        next.intent.amount = amount;
        co_return core::Ok{next};
    }
    data::Outcome<domain::Withdrawal> withdraw(qint64, QString, QString) override {
        co_return core::Ok{domain::Withdrawal{}};
    }
};

// The defaults make a payment that a browser can open: a web address reached with GET. Tests of
// refusals change one of the two.
domain::PaymentIntent intent(QString action = QStringLiteral("https://pay.example/gw"),
                             QString method = QStringLiteral("GET")) {
    domain::PaymentIntent i;
    i.paymentUuid = P1;
    i.action = std::move(action);
    i.method = std::move(method);
    i.amount = 3335000;
    return i;
}

// Holds the fakes and the container for one test. The fakes and the delay use the address of its
// clock, so a fixture must stay where it was built.
struct Fixture {
    std::shared_ptr<zuvo::testing::TelemetryRecorder> telemetry =
        std::make_shared<zuvo::testing::TelemetryRecorder>();
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<FakePayments> payments = std::make_shared<FakePayments>();
    std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
    std::shared_ptr<FakeMemory> memory = std::make_shared<FakeMemory>();
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    qint64 now = 0; // the fake clock, in ms
    std::unique_ptr<state::ProviderContainer> container;
    std::vector<state::Subscription> watching;

    explicit Fixture(bool desktop = true, std::vector<state::Override> extra = {}) {
        // The recorder is attached before the hub becomes the global one, so no event can slip by
        // unrecorded.
        hub->setSink(telemetry);
        core::Telemetry::install(hub);
        payments->clock = &now;
        using namespace feature::orders;
        std::vector<state::Override> overrides{
            paymentRepositoryProvider.overrideWithValue(payments),
            paymentBrowserProvider.overrideWithValue(browser),
            gatewayMemoryProvider.overrideWithValue(memory),
            walletRepositoryProvider.overrideWithValue(wallet),
            paymentDelayProvider.overrideWithValue(
                [this](std::chrono::milliseconds ms) -> QCoro::Task<> {
                    // Moves the clock and returns without real waiting. A full desktop run of 200
                    // waits of 3000 ms thus ends at 600000 on the clock in next to no real time.
                    now += ms.count();
                    co_return;
                }),
        };
        // Without these overrides the controller keeps its general limit of 20 polls; with them it
        // makes up to 200.
        if (desktop) {
            for (auto& o : desktopPollOverrides()) {
                overrides.push_back(std::move(o));
            }
        }
        for (auto& o : extra) {
            overrides.push_back(std::move(o));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
    }
    ~Fixture() {
        // Subscriptions go before the container they came from. The settling then lets leftover
        // work finish while the telemetry hub is still installed, and the global hub is cleared
        // last so that the next test starts without it.
        watching.clear();
        container.reset();
        settle();
        core::Telemetry::install(nullptr);
    }

    // Gives the controller of a payment without starting it; the test calls start() itself.
    std::shared_ptr<PaymentController> page(const QString& id = P1) {
        const auto member = feature::orders::paymentProvider(id);
        // Listening comes before reading and lasts until the fixture ends, so the provider has a
        // listener for as long as the test uses the controller.
        watching.push_back(container->listen(member, [](const auto&) {}));
        return container->read(member);
    }
};

} // namespace

// Opened without a handoff (a restart at its location), the page starts its payment by
// itself, once: the status is read and the pending payment shown as unfinished.
TEST(PaymentController, ThePageStartsItsPaymentOnceByItself) {
    Fixture f;
    zuvo::testing::FakePageHost host{f.container.get()};
    host.params.insert(QStringLiteral("uuid"), P1);
    feature::orders::PaymentPage page(host);
    // Checked before the event loop has run: the page exists, but no answer has reached it yet.
    EXPECT_EQ(page.payment().phaseName, QStringLiteral("loading"));
    EXPECT_FALSE(page.payment().settled);
    settle();
    // Comparing the whole list checks both the id and that there was a single read.
    EXPECT_EQ(f.payments->polled, QStringList{P1});
    EXPECT_TRUE(f.browser->opened.isEmpty());
    EXPECT_EQ(page.payment().phaseName, QStringLiteral("unfinished"));
    // Unfinished counts as settled for the view, although the payment itself is still pending at
    // the service.
    EXPECT_TRUE(page.payment().settled);
    EXPECT_EQ(page.payment().orderReference, QStringLiteral("ZV-2041"));
    EXPECT_FALSE(page.payment().isTopup);
}

TEST(PaymentController, OpensTheGatewayWithItsInputsAndPollsUntilPaid) {
    Fixture f;
    // The remembered gateway is where the telemetry below gets its gateway name; the intent does
    // not carry one.
    f.memory->last = QStringLiteral("naroon");
    f.payments->answers = {core::Ok{open()}, core::Ok{paid()}};
    auto c = f.page();
    // The address already has a query, and one of its names is also an input. The input wins and
    // keeps the place: a=1 becomes a=2, x=5 stays, and b=3 is added at the end.
    auto i = intent(QStringLiteral("https://pay.example/gw?a=1&x=5"));
    i.inputs = {{QStringLiteral("a"), QStringLiteral("2")},
                {QStringLiteral("b"), QStringLiteral("3")}};
    c->start(PaymentHandoff{i, QStringLiteral("ZV-2041"), false});
    settle();
    EXPECT_EQ(f.browser->opened, QStringList{QStringLiteral("https://pay.example/gw?a=2&x=5&b=3")});
    EXPECT_EQ(c->state().phase, PaymentPhase::paid);
    // The first poll comes straight after the browser returns, at 0. It finds the payment open, so
    // one wait of 3000 ms precedes the second, which finds it paid.
    EXPECT_EQ(f.payments->polledAt, (QList<qint64>{0, 3000}));
    EXPECT_EQ(c->state().referenceIdText(), QStringLiteral("REF-778812"));
    EXPECT_EQ(f.telemetry->names(), (QStringList{"checkout.payment.started",
                                                 "checkout.payment.returned", "order.completed"}));
    EXPECT_EQ(f.telemetry->events[0].props.dump(), R"({"gateway":"naroon","amount":3335000})");
    // The status here is how the browser came back, not how the payment ended.
    EXPECT_EQ(f.telemetry->events[1].props.dump(), R"({"gateway":"naroon","status":"dismissed"})");
    EXPECT_EQ(f.telemetry->events[2].props.dump(),
              R"({"order_number":"ZV-2041","grand_total":3335000,"gateway":"naroon"})");
    // Opted-out learners still send these: none of them is a product event.
    for (const auto& e : f.telemetry->events) {
        EXPECT_EQ(e.category, core::TelemetryCategory::operational) << e.name.toStdString();
    }
}

// Counts the list's loads.
class CountingOrders final : public data::OrderRepository {
public:
    // Goes up once for each load; the other calls fail, as this test has no use for them.
    int lists = 0;
    data::Outcome<domain::OrdersPage> orders(int) override {
        ++lists;
        co_return core::Ok{domain::OrdersPage{}};
    }
    data::Outcome<domain::Order> order(QString) override {
        co_return core::Err{core::sharedUnknownFailure()};
    }
    data::Outcome<domain::Order> place(domain::OrderDraft) override {
        co_return core::Err{core::sharedUnknownFailure()};
    }
    data::Outcome<domain::Order> cancel(QString) override {
        co_return core::Err{core::sharedUnknownFailure()};
    }
};

TEST(PaymentController, ASettledPaymentMakesTheOrdersListLoadAgain) {
    // Kept under its own type so that the count can be read, while the provider gets it as the
    // repository interface.
    auto orders = std::make_shared<CountingOrders>();
    Fixture f(true, {feature::orders::orderRepositoryProvider.overrideWithValue(
                        std::shared_ptr<data::OrderRepository>(orders))});
    // Reading the provider causes the first load. Holding the result also keeps the old object
    // alive, so a new one cannot turn up at the same address and spoil the comparison below.
    auto before = f.container->read(feature::orders::ordersProvider);
    settle();
    f.payments->answers = {core::Ok{open()}, core::Ok{paid()}};
    auto c = f.page();
    c->start(PaymentHandoff{intent(QStringLiteral("https://pay.example/gw")),
                            QStringLiteral("ZV-2041"), false});
    settle();
    ASSERT_EQ(c->state().phase, PaymentPhase::paid);
    // A different object means that the provider was rebuilt when the payment settled, not merely
    // that its old value was kept.
    EXPECT_NE(f.container->read(feature::orders::ordersProvider).get(), before.get());
    // The rebuilt list loads asynchronously, so its request is counted after another settling: one
    // load before the payment and one after it make 2.
    settle();
    EXPECT_EQ(orders->lists, 2);
}

TEST(PaymentController, AGatewayWithoutABrowserAddressFailsBeforeAnythingOpens) {
    // clang-format off
    const QString message =
        QStringLiteral("این درگاه در نسخهٔ فعلی برنامه پشتیبانی نمی‌شود. لطفاً درگاه دیگری انتخاب کنید.");
    // clang-format on
    for (const auto& [action, method] :
         {std::pair{"https://pay.example/gw", "POST"}, std::pair{"file:///C:/x.exe", "GET"},
          std::pair{"pay.example/gw", "GET"}}) {
        // A new fixture for each case, so the recorded calls and events belong to one address.
        Fixture f;
        auto c = f.page();
        c->start(PaymentHandoff{intent(action, method), QStringLiteral("ZV-2041"), false});
        settle();
        // The three cases fail for different causes: a POST form cannot be expressed as an
        // address, a file address is not a web address, and the last has no scheme at all.
        EXPECT_EQ(c->state().phase, PaymentPhase::failed) << action;
        EXPECT_EQ(c->state().reasonText(), message);
        EXPECT_TRUE(f.browser->opened.isEmpty());
        EXPECT_TRUE(f.payments->polled.isEmpty());
        // The refusal comes before the started event, so a failed order is all that is reported.
        ASSERT_EQ(f.telemetry->names(), QStringList{"order.failed"});
        EXPECT_EQ(f.telemetry->events[0].props.dump(),
                  R"({"reason":"unsupported_form","gateway":""})");
    }
}

TEST(PaymentController, NoBrowserIsARefusalButNotAFailedOrder) {
    Fixture f;
    // Here the address is fine and the attempt is made, but nothing can show it.
    f.browser->outcome = domain::BrowserOutcome::unavailable;
    auto c = f.page();
    c->start(PaymentHandoff{intent(), QStringLiteral("ZV-2041"), false});
    settle();
    EXPECT_EQ(c->state().phase, PaymentPhase::failed);
    EXPECT_EQ(c->state().reasonText(),
              QStringLiteral("مرورگری برای باز کردن درگاه پیدا نشد. لطفاً دوباره تلاش کنید."));
    // The payment counts as started and returned. No order.failed follows, because the payment was
    // not turned down and can be tried again.
    EXPECT_EQ(f.telemetry->names(),
              (QStringList{"checkout.payment.started", "checkout.payment.returned"}));
    EXPECT_EQ(f.telemetry->events[1].props["status"], "unavailable");
    // Nobody reached the gateway, so there is no result to ask for.
    EXPECT_TRUE(f.payments->polled.isEmpty());
}

TEST(PaymentController, GivesUpAfterTheDesktopPollLimitOrTheGeneralOne) {
    for (const auto& [desktop, polls] : {std::pair{true, 200}, std::pair{false, 20}}) {
        Fixture f(desktop);
        // Failed polls count too, and leave `attempts` where the last good answer put it.
        f.payments->answers = {core::Ok{open()}, core::Err{core::NoConnectivity::make()}};
        auto c = f.page();
        c->start(PaymentHandoff{intent(), QStringLiteral("ZV-2041"), false});
        settle();
        // An assertion that stops the test, because first() and last() below need a list with
        // entries.
        ASSERT_EQ(f.payments->polledAt.size(), polls);
        EXPECT_EQ(f.payments->polledAt.first(), 0);
        // Poll n is made at (n - 1) * 3000, since the first needs no wait: the 200th at 597000 and
        // the 20th at 57000.
        EXPECT_EQ(f.payments->polledAt.last(), (polls - 1) * 3000);
        // The last poll is followed by a wait too, so the clock ends one step later: 600000 or
        // 60000.
        EXPECT_EQ(f.now, polls * 3000);
        EXPECT_EQ(c->state().phase, PaymentPhase::unfinished);
        // One good answer came first and the rest were failures, so the count stays at 1 however
        // long the loop ran.
        EXPECT_EQ(c->state().attempts, 1);
    }
}

TEST(PaymentController, StoppingTheWaitDropsTheAnswerInFlight) {
    Fixture f;
    Gate gate;
    f.payments->holdPoll = &gate;
    // The held answer is paid on purpose: if it were still used, the phase and the telemetry would
    // both show it.
    f.payments->answers = {core::Ok{paid()}};
    auto c = f.page();
    c->start(PaymentHandoff{intent(), QStringLiteral("ZV-2041"), false});
    settle();
    // Makes sure the poll is really waiting at the gate before the wait is stopped; otherwise the
    // test would prove nothing.
    ASSERT_EQ(c->state().phase, PaymentPhase::verifying);
    c->stopWaiting();
    // The answer arrives after the stop. The controller must notice that its wait is over and
    // leave the state as it is.
    gate.open();
    settle();
    EXPECT_EQ(c->state().phase, PaymentPhase::unfinished);
    // The dropped answer leaves no trace, not even the payment data it carried.
    EXPECT_FALSE(c->state().hasPayment());
    EXPECT_EQ(f.telemetry->named("order.completed").size(), 0);
    EXPECT_EQ(f.payments->polled.size(), 1);
}

TEST(PaymentController, RecheckSettlesOnlyAFinalAnswerAndOnlyOnce) {
    {
        Fixture f;
        // The verification itself reports the payment as still pending.
        f.payments->verified = core::Ok{open()};
        auto c = f.page();
        c->start(PaymentHandoff{intent(), QStringLiteral("ZV-2041"), false});
        // Called before the event loop has run again, so the wait is given up at its very start.
        c->stopWaiting();
        settle();
        c->recheck();
        settle();
        EXPECT_EQ(c->state().phase, PaymentPhase::unfinished);
        // A pending answer to a recheck is no failure, so none is reported.
        EXPECT_EQ(f.telemetry->named("order.failed").size(), 0);
    }
    {
        // The loop's poll and the recheck both come back verified.
        Fixture f;
        // Separate gates keep the poll and the verification out at the same time, so that both can
        // return paid.
        Gate poll;
        Gate verify;
        f.payments->holdPoll = &poll;
        f.payments->holdVerify = &verify;
        f.payments->answers = {core::Ok{paid()}};
        auto c = f.page();
        c->start(PaymentHandoff{intent(), QStringLiteral("ZV-2041"), false});
        settle();
        // Sent while the poll is still held. Whichever answer is handled first settles the
        // payment, and the other must not report the order again.
        c->recheck();
        poll.open();
        verify.open();
        settle();
        EXPECT_EQ(c->state().phase, PaymentPhase::paid);
        EXPECT_EQ(f.telemetry->named("order.completed").size(), 1);
        // The recheck ended the loop: no poll after it.
        EXPECT_EQ(f.payments->polled.size(), 1);
    }
    {
        Fixture f;
        f.payments->verified = core::Err{core::ServerUnreachable::make()};
        auto c = f.page();
        // A recheck works without an earlier start(). When it cannot reach the service, the
        // payment stays unfinished and the error is kept for the page to show.
        c->recheck();
        settle();
        EXPECT_EQ(c->state().phase, PaymentPhase::unfinished);
        EXPECT_TRUE(c->state().failure);
    }
}

TEST(PaymentController, RetryStartsANewPaymentThatRecheckThenVerifies) {
    Fixture f;
    f.browser->outcome = domain::BrowserOutcome::unavailable;
    auto c = f.page();
    c->retry();
    settle();
    EXPECT_EQ(f.payments->inits, 0); // no remembered gateway yet

    f.memory->last = QStringLiteral("kaj");
    c->start(PaymentHandoff{intent(), QStringLiteral("ZV-2041"), false});
    settle();
    // The missing browser failed the payment but left its order and gateway known, which is what a
    // retry needs.
    ASSERT_TRUE(c->state().canRetry());
    // From here the browser works, so the retry can get as far as polling.
    f.browser->outcome = domain::BrowserOutcome::dismissed;
    c->retry();
    settle();
    EXPECT_EQ(f.payments->inits, 1);
    // The first attempt did not poll, so the first entry belongs to the retry and names the new
    // payment, not the id the page was opened with. value() gives an empty string instead of
    // failing hard if there is none.
    EXPECT_EQ(f.payments->polled.value(0), QStringLiteral("pay-2"));
    c->stopWaiting();
    c->recheck();
    settle();
    // The recheck must follow the payment that the retry made; asking about pay-1 would verify the
    // abandoned one.
    EXPECT_EQ(f.payments->verifiedIds, QStringList{QStringLiteral("pay-2")});
    EXPECT_EQ(c->state().phase, PaymentPhase::paid);
}

// A failed top-up is tried again as a top-up of its amount, never as an order's payment of
// its reference.
TEST(PaymentController, ATopupsRetryStartsANewTopupOfTheSameAmount) {
    Fixture f;
    f.memory->last = QStringLiteral("kaj");
    // Final but not verified, so the first poll ends the payment as failed instead of waiting on.
    domain::PaymentState failed{QStringLiteral("failed"), QStringLiteral("WT-1404-0021"), 1000000,
                                false, true};
    f.payments->answers = {core::Ok{failed}};
    auto c = f.page();
    domain::PaymentIntent topup = intent();
    topup.amount = 1000000;
    // The last field marks the payment as a top-up, and this decides where a retry goes.
    c->start(PaymentHandoff{topup, QStringLiteral("WT-1404-0021"), true});
    settle();
    ASSERT_EQ(c->state().phase, PaymentPhase::failed);
    ASSERT_TRUE(c->state().canRetry());

    // Replaced before the retry, since otherwise the new payment would fail on its first poll as
    // well.
    f.payments->answers = {core::Ok{open(QStringLiteral("WT-2"))}};
    c->retry();
    settle();
    // An order's payment would be made through initPayment, so a count of 0 shows that this path
    // was not taken.
    EXPECT_EQ(f.payments->inits, 0);
    ASSERT_EQ(f.wallet->topups.size(), 1);
    EXPECT_EQ(f.wallet->topups[0], std::make_pair(qint64(1000000), QStringLiteral("kaj")));
    // Entry 0 is the first attempt; entry 1 carries the order input of the new top-up.
    EXPECT_EQ(f.browser->opened.value(1), QStringLiteral("https://pay.example/gw?order=WT-2"));
    EXPECT_EQ(f.payments->polled.last(), QStringLiteral("topup-2"));
    EXPECT_TRUE(c->state().isTopup);
    // The reference moves from WT-1404-0021 to the new WT-2 along with the payment.
    EXPECT_EQ(c->state().orderReference(), QStringLiteral("WT-2"));
}

TEST(PaymentController, AReopenedPageResumesFromTheServiceWithoutPolling) {
    {
        Fixture f;
        f.payments->answers = {core::Ok{paid()}};
        auto c = f.page();
        // No handoff: the controller knows the payment id and nothing else, and has to read the
        // rest from the service.
        c->start(std::nullopt);
        settle();
        EXPECT_EQ(c->state().phase, PaymentPhase::paid);
        EXPECT_EQ(c->state().orderReferenceText(), QStringLiteral("ZV-2041"));
        // A payment found paid on reopening still reports its completed order.
        EXPECT_EQ(f.telemetry->named("order.completed").size(), 1);
    }
    {
        Fixture f;
        auto c = f.page();
        c->start(std::nullopt);
        settle();
        EXPECT_EQ(c->state().phase, PaymentPhase::unfinished);
        // The default answer is pending, yet it is read once: a readable answer ends a resume even
        // when the payment is open.
        EXPECT_EQ(f.payments->polled.size(), 1);
        EXPECT_TRUE(f.browser->opened.isEmpty());
    }
    {
        Fixture f;
        f.payments->answers = {core::Err{core::NotFound::make()}};
        auto c = f.page();
        c->start(std::nullopt);
        settle();
        // Not found is an answer about the payment, so it fails at once instead of being asked
        // again.
        EXPECT_EQ(c->state().phase, PaymentPhase::failed);
        EXPECT_FALSE(c->state().canRetry()); // no order reference
    }
}

// The view picks its card by these names: each phase keeps its own.
TEST(PaymentScreenState, EachPhaseHasItsName) {
    // The names are written out rather than derived, so renaming a phase in the code breaks this
    // test before it breaks the view.
    const std::pair<PaymentPhase, const char*> cases[] = {
        {PaymentPhase::loading, "loading"},     {PaymentPhase::atGateway, "atGateway"},
        {PaymentPhase::verifying, "verifying"}, {PaymentPhase::paid, "paid"},
        {PaymentPhase::failed, "failed"},       {PaymentPhase::unfinished, "unfinished"},
    };
    for (const auto& [phase, name] : cases) {
        feature::orders::PaymentScreenState state;
        state.phase = phase;
        EXPECT_EQ(state.phaseName(), QString::fromLatin1(name)) << name;
    }
}
