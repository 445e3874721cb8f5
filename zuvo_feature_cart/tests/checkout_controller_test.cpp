/*
 * Runs CheckoutController against in-memory repositories, from loading the choices to placing an
 * order and starting its payment. Fixture puts the fakes in a provider container, and open() reads
 * the controller and lets its first load finish. A test therefore sets a fake's fields before
 * open() to shape that load, or afterwards to shape a later call. The fakes count or list the
 * calls that matter, and a Gate can hold a quote or an order half done so that two calls overlap.
 * Telemetry reaches the recorder through one installed hub, so two fixtures must not be alive at
 * once.
 */
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_testing/support/gateway_memory.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace zuvo;
using feature::cart::CheckoutController;
using zuvo::testing::Gate;

namespace {

using zuvo::testing::u8;

using zuvo::testing::settle;

domain::PaymentGateway gateway(const char* id, const char* title, bool isDefault = false,
                               domain::GatewayKind kind = domain::GatewayKind::card) {
    domain::PaymentGateway g;
    g.id = QString::fromUtf8(id);
    g.title = QString::fromUtf8(title);
    g.isDefault = isDefault;
    g.kind = kind;
    return g;
}

domain::Address address(qint64 id, bool isDefault = false) {
    domain::Address a;
    a.id = id;
    a.receiverName = QStringLiteral("گیرنده %1").arg(id);
    a.isDefault = isDefault;
    return a;
}

// Only shippingMethods() and quote() give answers the tests shape; the other calls succeed with
// empty values.
struct FakeCart final : data::CartRepository {
    domain::ShippingOptions shipping{{{u8("flat"), u8("پست پیشتاز"), 45000, false, 2}}, true};
    qint64 subtotal = 3290000;
    int quotes = 0;
    // Each quote looks at this once, when it is asked. Clearing it later does not release a quote
    // already waiting, and the gate must live until that wait ends.
    Gate* holdQuote = nullptr;
    // The address sent with each quote, in call order; 0 stands for a quote without one.
    QList<qint64> quotedAddress;

    data::Outcome<domain::Cart> cart() override { co_return core::Ok{domain::Cart{}}; }
    data::Outcome<int> itemCount() override { co_return core::Ok{0}; }
    data::Outcome<domain::CartWrite> addCourse(qint64) override {
        co_return core::Ok{domain::CartWrite{}};
    }
    data::Outcome<domain::CartWrite> addBundle(qint64) override {
        co_return core::Ok{domain::CartWrite{}};
    }
    data::Outcome<domain::CartWrite> addPart(qint64) override {
        co_return core::Ok{domain::CartWrite{}};
    }
    data::Outcome<domain::Cart> setQuantity(qint64, int) override {
        co_return core::Ok{domain::Cart{}};
    }
    data::Outcome<domain::Cart> remove(qint64) override { co_return core::Ok{domain::Cart{}}; }
    data::Outcome<domain::AppliedCoupon> validateCoupon(QString) override {
        co_return core::Ok{domain::AppliedCoupon{}};
    }
    data::Outcome<domain::ShippingOptions> shippingMethods() override {
        co_return core::Ok{shipping};
    }
    data::Outcome<domain::CartQuote> quote(std::optional<QString>, bool wallet,
                                           std::optional<qint64> a,
                                           std::optional<QString> method) override {
        ++quotes;
        quotedAddress.append(a.value_or(0));
        // Filled before the wait below, so a held quote keeps the subtotal of the moment it was
        // asked: one asked at 3290000 still answers 3290000 after the field becomes 1000.
        domain::CartQuote q;
        q.itemsSubtotal = subtotal;
        q.shippingTotal = method == u8("express") ? 90000 : 45000;
        q.walletApplied = wallet ? 250000 : 0;
        q.lines = {{1, subtotal}};
        q.grandTotal = subtotal + 45000;
        if (holdQuote) {
            co_await holdQuote->wait();
        }
        co_return core::Ok{q};
    }
};

struct FakeAddresses final : data::AddressRepository {
    // The default is second on purpose of the checks: choosing 2 shows that the default won over
    // the first. Adding, editing and deleting leave this list alone, so such changes show only in
    // the controller's own state.
    QList<domain::Address> list{address(1), address(2, true)};
    int listed = 0;
    // While set, each deletion fails with this failure; null lets deletions succeed.
    core::FailurePtr refuseDelete;
    data::Outcome<QList<domain::Address>> addresses() override {
        ++listed;
        co_return core::Ok{list};
    }
    data::Outcome<QList<domain::Province>> provinces() override {
        co_return core::Ok{QList<domain::Province>{}};
    }
    data::Outcome<QList<domain::City>> cities(qint64, std::optional<QString>) override {
        co_return core::Ok{QList<domain::City>{}};
    }
    data::Outcome<domain::Address> createAddress(domain::AddressDraft) override {
        co_return core::Ok{address(9)};
    }
    data::Outcome<domain::Address> updateAddress(qint64 id, domain::AddressDraft d) override {
        // The answer is a fresh address with the same id that takes only the receiver's name from
        // the draft.
        auto a = address(id);
        a.receiverName = d.receiverName;
        co_return core::Ok{a};
    }
    data::Outcome<void> deleteAddress(qint64) override {
        if (refuseDelete) {
            co_return core::Err{refuseDelete};
        }
        co_return core::Ok{};
    }
};

struct FakeOrders final : data::OrderRepository {
    // The status of each order in the order placed. The last one repeats for further orders, so
    // the list must not be empty.
    QList<domain::OrderStatus> statuses{domain::OrderStatus::awaitingPayment};
    int placed = 0;
    Gate* hold = nullptr;
    data::Outcome<domain::OrdersPage> orders(int) override {
        co_return core::Ok{domain::OrdersPage{}};
    }
    data::Outcome<domain::Order> order(QString) override { co_return core::Ok{domain::Order{}}; }
    data::Outcome<domain::Order> place(domain::OrderDraft) override {
        ++placed;
        domain::Order o;
        o.summary.number = QStringLiteral("P%1").arg(placed);
        // With {paid, awaitingPayment}, P1 is paid, P2 awaits payment, and so would P3.
        o.summary.status = statuses.value(placed - 1, statuses.last());
        // The order is already counted and numbered here, so a second call let through during the
        // wait would show as placed == 2.
        if (hold) {
            co_await hold->wait();
        }
        co_return core::Ok{o};
    }
    data::Outcome<domain::Order> cancel(QString) override { co_return core::Ok{domain::Order{}}; }
};

struct FakePayments final : data::PaymentRepository {
    // The default sits between two others, so the remembered, the default and the first gateway
    // can each be told apart by id.
    QList<domain::PaymentGateway> offered{gateway("a", "a"), gateway("b", "b", true),
                                          gateway("c", "c")};
    bool refuseInit = false;
    QStringList inits;
    data::Outcome<domain::GatewayOptions> gateways(domain::GatewayPurpose) override {
        co_return core::Ok{domain::GatewayOptions{offered, 0}};
    }
    data::Outcome<domain::PaymentIntent> initPayment(QString driver, QString order) override {
        // Noted before the refusal, so a refused start is listed too. Driver b for order P1 reads
        // "b/P1".
        inits.append(driver + u'/' + order);
        if (refuseInit) {
            co_return core::Err{core::CheckoutRefused::make(u8("x"), u8("درگاه در دسترس نیست"))};
        }
        domain::PaymentIntent i;
        i.paymentUuid = QStringLiteral("pay-") + order;
        co_return core::Ok{i};
    }
    data::Outcome<domain::PaymentState> paymentState(QString) override {
        co_return core::Ok{domain::PaymentState{}};
    }
    data::Outcome<domain::PaymentState> verifyPayment(QString) override {
        co_return core::Ok{domain::PaymentState{}};
    }
};

using FakeMemory = zuvo::testing::RememberedGateway;

// The fakes are shared with the container, so a test can change or inspect them while the
// controller uses them.
struct Fixture {
    std::shared_ptr<zuvo::testing::TelemetryRecorder> telemetry =
        std::make_shared<zuvo::testing::TelemetryRecorder>();
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<FakeCart> cart = std::make_shared<FakeCart>();
    std::shared_ptr<FakeAddresses> addresses = std::make_shared<FakeAddresses>();
    std::shared_ptr<FakeOrders> orders = std::make_shared<FakeOrders>();
    std::shared_ptr<FakePayments> payments = std::make_shared<FakePayments>();
    std::shared_ptr<FakeMemory> memory = std::make_shared<FakeMemory>();
    std::unique_ptr<state::ProviderContainer> container;

    Fixture() {
        // The hub is installed before the controller exists, because the first load already
        // records checkout.started.
        hub->setSink(telemetry);
        core::Telemetry::install(hub);
        using namespace feature::cart;
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            cartRepositoryProvider.overrideWithValue(cart),
            addressRepositoryProvider.overrideWithValue(addresses),
            orderRepositoryProvider.overrideWithValue(orders),
            paymentRepositoryProvider.overrideWithValue(payments),
            gatewayMemoryProvider.overrideWithValue(memory),
        });
    }
    ~Fixture() {
        // The container goes first, then settle() lets work still queued by it run, and only then
        // is the hub taken away, so late events still find it.
        container.reset();
        settle();
        core::Telemetry::install(nullptr);
    }
    // The returned controller has its choices and first quote; without settle() the tests would
    // read a state still loading.
    std::shared_ptr<CheckoutController> open() {
        auto c = container->read(feature::cart::checkoutProvider);
        settle();
        return c;
    }
};

} // namespace

// The three cases fall through in turn. A remembered "c" beats the default "b"; "zz" is not among
// the offered ones, so "b" is taken; with nothing remembered and b's flag cleared, the first, "a",
// remains.
TEST(CheckoutController, ChoosesTheRememberedGatewayElseTheDefaultElseTheFirst) {
    struct Case {
        std::optional<QString> remembered;
        bool withDefault;
        const char* chosen;
    };
    for (const Case& c :
         {Case{u8("c"), true, "c"}, Case{u8("zz"), true, "b"}, Case{std::nullopt, false, "a"}}) {
        // A new fixture for each case, as the gateway is chosen during the load and the fakes must
        // be set before open().
        Fixture f;
        f.memory->last = c.remembered;
        if (!c.withDefault) {
            f.payments->offered[1].isDefault = false;
        }
        auto checkout = f.open();
        EXPECT_EQ(checkout->state().gatewayDriver, u8(c.chosen));
        EXPECT_TRUE(checkout->state().needsGateway());
        EXPECT_EQ(checkout->state().gatewayLabel(), u8("پرداخت"));
    }
}

TEST(CheckoutController, LoadsChoicesAndRecordsTheStart) {
    Fixture f;
    auto c = f.open();
    EXPECT_EQ(c->state().addressId, 2); // the default address
    EXPECT_EQ(c->state().shippingCode, u8("flat"));
    EXPECT_TRUE(c->state().canPay());
    ASSERT_EQ(f.telemetry->names(), QStringList{"checkout.started"});
    // Both numbers match the fake quote, which has one line and a subtotal of 3290000, while the
    // fake cart itself is empty.
    EXPECT_EQ(f.telemetry->events[0].props.dump(), R"({"subtotal":3290000,"line_count":1})");
}

// A single gateway needs no choice, so its title moves into the button's label. With none,
// needsGateway() stays true and pay() gives up before any order is placed.
TEST(CheckoutController, OneGatewayIsPaidWithAndNoneLeavesNothingToPay) {
    {
        Fixture f;
        f.payments->offered = {gateway("naroon", "درگاه نارون")};
        auto c = f.open();
        EXPECT_FALSE(c->state().needsGateway());
        EXPECT_EQ(c->state().gatewayLabel(), u8("پرداخت با درگاه نارون"));
    }
    {
        Fixture f;
        f.payments->offered = {};
        auto c = f.open();
        EXPECT_TRUE(c->state().needsGateway());
        EXPECT_EQ(c->state().gatewayLabel(), u8("پرداخت"));
        EXPECT_FALSE(c->state().canPay());
        EXPECT_EQ(zuvo::testing::waitFor(c->pay()), std::nullopt);
        EXPECT_EQ(f.orders->placed, 0);
    }
}

// A gateway does not change the price, so no quote is asked. Choosing the same one again is not
// recorded a second time.
TEST(CheckoutController, ChoosingAGatewayRecordsItAndSendsNoQuote) {
    Fixture f;
    auto c = f.open();
    const int quotes = f.cart->quotes;
    c->selectGateway(u8("c"));
    c->selectGateway(u8("c"));
    EXPECT_EQ(f.cart->quotes, quotes);
    EXPECT_EQ(f.telemetry->named("checkout.gateway.selected").size(), 1);
    EXPECT_EQ(f.telemetry->named("checkout.gateway.selected")[0].props.dump(),
              R"({"gateway":"c"})");
}

TEST(CheckoutController, EachChoiceQuotesOnceAndIsRecordedWithTheQuoteItBrought) {
    Fixture f;
    f.cart->shipping.methods.append({u8("express"), u8("پیک"), 90000, false, 1});
    auto c = f.open();
    const int quotes = f.cart->quotes;
    for (int round = 0; round < 2; ++round) { // the second round changes nothing
        // Each value differs from what was loaded (address 2, flat, wallet off), so the first
        // round asks three quotes. In the second round each value is already chosen, and neither a
        // quote nor an event follows.
        zuvo::testing::waitFor(c->selectAddress(1));
        zuvo::testing::waitFor(c->selectShipping(u8("express")));
        zuvo::testing::waitFor(c->setUseWallet(true));
    }
    EXPECT_EQ(f.cart->quotes, quotes + 3);
    // The last quote was asked for the wallet, yet it still carries address 1: a quote sends all
    // the current choices, not just the changed one.
    EXPECT_EQ(f.cart->quotedAddress.last(), 1);
    EXPECT_EQ(f.telemetry->names(),
              (QStringList{"checkout.started", "checkout.address.selected",
                           "checkout.shipping.selected", "cart.wallet.toggled"}));
    EXPECT_EQ(f.telemetry->named("checkout.shipping.selected")[0].props.dump(),
              R"({"method":"express","cost":90000})");
    // The 250000 exists only in the quote's answer, so this event can be recorded only once that
    // answer has arrived.
    EXPECT_EQ(f.telemetry->named("cart.wallet.toggled")[0].props.dump(),
              R"({"on":true,"applied_amount":250000})");
}

TEST(CheckoutController, PayPlacesOneOrderAndHandsOverItsOwnOutcome) {
    Fixture f;
    Gate gate;
    // Holds the first order open so that the second pay() arrives while it is still being placed.
    f.orders->hold = &gate;
    auto c = f.open();
    auto first = c->pay();
    auto second = c->pay();
    // Must come before the waits, as the first call cannot finish while the gate is shut.
    gate.open();
    const auto paying = zuvo::testing::waitFor(std::move(first));
    // The second call ends with nothing instead of sharing the first one's outcome, so only one
    // caller goes on to the payment.
    EXPECT_EQ(zuvo::testing::waitFor(std::move(second)), std::nullopt);
    EXPECT_EQ(f.orders->placed, 1);
    ASSERT_TRUE(paying && paying->intent);
    EXPECT_EQ(paying->orderNumber, u8("P1"));
    EXPECT_EQ(paying->intent->paymentUuid, u8("pay-P1"));
    EXPECT_EQ(f.payments->inits, QStringList{u8("b/P1")});
    // The default gateway was never selected by hand, but paying through it is enough to remember
    // it.
    EXPECT_EQ(f.memory->last, u8("b"));
    EXPECT_FALSE(c->state().isPlacing);
}

TEST(CheckoutController, APaidOrderOpensDirectlyAndALaterFailureOpensNothing) {
    Fixture f;
    f.orders->statuses = {domain::OrderStatus::paid, domain::OrderStatus::awaitingPayment};
    auto c = f.open();
    const auto paid = zuvo::testing::waitFor(c->pay());
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->orderNumber, u8("P1"));
    // An order that is already paid has no payment to start: the caller gets its number without an
    // intent, and initPayment() is not called.
    EXPECT_FALSE(paid->intent);
    EXPECT_TRUE(f.payments->inits.isEmpty());
    EXPECT_FALSE(f.memory->last); // nothing was paid through a gateway

    // P1 stays the placed order, but this call placed P2 and could not start its payment.
    f.payments->refuseInit = true;
    // An outcome taken from the controller's state could hand over P1 here. The result must belong
    // to this very call, which placed P2 but started no payment.
    EXPECT_EQ(zuvo::testing::waitFor(c->pay()), std::nullopt);
    EXPECT_EQ(f.orders->placed, 2);
    EXPECT_EQ(c->state().placedOrder->summary.number, u8("P2"));
    EXPECT_EQ(c->state().placementMessage(), u8("درگاه در دسترس نیست"));
}

TEST(CheckoutController, EnteringAgainReloadsWithTheChoicesKept) {
    Fixture f;
    auto c = f.open();
    // Neither choice is what a fresh load would pick ("b" and 2), so finding them afterwards
    // proves they were kept.
    c->selectGateway(u8("c"));
    zuvo::testing::waitFor(c->selectAddress(1));
    f.cart->subtotal = 990000; // the cart changed meanwhile
    c->entered();
    settle();
    EXPECT_EQ(c->state().quote->itemsSubtotal, 990000);
    EXPECT_EQ(c->state().gatewayDriver, u8("c"));
    EXPECT_EQ(c->state().addressId, 1);
    // Once for the first load and once for entered(), so the addresses are fetched again, not just
    // the quote.
    EXPECT_EQ(f.addresses->listed, 2);
}

TEST(CheckoutController, OnlyTheLatestQuoteApplies) {
    Fixture f;
    auto c = f.open();
    Gate older;
    f.cart->holdQuote = &older;
    // This quote stops at the gate with the subtotal 3290000 already in it. The next one skips the
    // gate and answers 1000 first.
    auto first = c->selectAddress(1);
    f.cart->holdQuote = nullptr;
    f.cart->subtotal = 1000;
    zuvo::testing::waitFor(c->setUseWallet(true));
    // The newer answer alone ends the quoting, even though the older quote is still held.
    EXPECT_FALSE(c->state().isQuoting);
    older.open();
    zuvo::testing::waitFor(std::move(first));
    // The first answer came last: it is dropped.
    EXPECT_EQ(c->state().quote->itemsSubtotal, 1000);
}

TEST(CheckoutController, AddressesAddedFirstAndRemovalsMoveTheChoice) {
    Fixture f;
    auto c = f.open();
    EXPECT_EQ(zuvo::testing::waitFor(c->addAddress({})), nullptr);
    // The new address goes to the front and is chosen at once, ahead of the default.
    EXPECT_EQ(c->state().addresses.first().id, 9);
    EXPECT_EQ(c->state().addressId, 9);
    const int quotes = f.cart->quotes;
    domain::AddressDraft edit;
    edit.receiverName = u8("سارا احمدی");
    EXPECT_EQ(zuvo::testing::waitFor(c->editAddress(9, edit)), nullptr);
    EXPECT_EQ(c->state().address()->receiverName, u8("سارا احمدی"));
    // Editing the chosen address changes its details but not which address is quoted, so no new
    // quote is needed.
    EXPECT_EQ(f.cart->quotes, quotes);

    zuvo::testing::waitFor(c->removeAddress(9));
    EXPECT_EQ(c->state().addressId, 2); // the default of the rest
    // Address 1 is not the chosen one, so removing it leaves the choice where it was.
    zuvo::testing::waitFor(c->removeAddress(1));
    EXPECT_EQ(c->state().addressId, 2);

    f.addresses->refuseDelete = core::ServerUnreachable::make();
    zuvo::testing::waitFor(c->removeAddress(2));
    // The refused address stays in the list, and the failure is kept in the state until
    // noticeShown() clears it.
    EXPECT_EQ(c->state().addresses.size(), 1);
    EXPECT_TRUE(c->state().actionFailure);
    c->noticeShown();
    EXPECT_FALSE(c->state().actionFailure);
}

TEST(CheckoutController, ADigitalOrderNeedsNoAddress) {
    Fixture f;
    // No methods, and false for needing shipping: the addresses are then not even asked for, and a
    // missing address does not block paying.
    f.cart->shipping = {{}, false};
    auto c = f.open();
    EXPECT_EQ(f.addresses->listed, 0);
    EXPECT_TRUE(c->state().addresses.isEmpty());
    EXPECT_TRUE(c->state().canPay());
}
