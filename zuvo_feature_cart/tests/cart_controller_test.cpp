/*
 * Tests the cart controller and its state against a scripted repository, mostly on the order in
 * which answers arrive. FakeCart records a call, waits at a gate when hold is set, then answers
 * from its flags, so a test can inspect the state in between and release answers in any order. The
 * CartControllerTest class installs a telemetry recorder and a container, and loaded() gives a
 * controller past its first load and quote. The CartState tests at the end fill the state by hand
 * and need none of this.
 */
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <coroutine>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace zuvo;
using domain::Cart;
using domain::CartLine;
using domain::CartLineKind;
using domain::CartQuote;
using feature::cart::appliedCouponProvider;
using feature::cart::cartProvider;
using feature::cart::cartRepositoryProvider;

namespace {

using zuvo::testing::settle;

using Recorder = zuvo::testing::TelemetryRecorder;

using zuvo::testing::Gate;

// The line most tests start from. Item id 7 names the line in the cart, while 501 names the
// product and is what telemetry reports as id.
CartLine partLine() {
    CartLine l;
    l.itemId = 7;
    l.kind = CartLineKind::part;
    l.purchasableId = 501;
    l.quantity = 2;
    l.name = QStringLiteral("برد آردوینو");
    l.isAvailable = true;
    return l;
}

CartLine courseLine(qint64 itemId, qint64 courseId) {
    CartLine l;
    l.itemId = itemId;
    l.kind = CartLineKind::course;
    l.purchasableId = courseId;
    l.quantity = 1;
    l.isAvailable = true;
    return l;
}

// Keeps the total consistent with its parts: a subtotal of 1000 with 300 from the wallet gives a
// grand total of 700.
CartQuote quoteOf(qint64 subtotal, qint64 walletApplied = 0) {
    CartQuote q;
    q.itemsSubtotal = subtotal;
    q.grandTotal = subtotal - walletApplied;
    q.walletApplied = walletApplied;
    return q;
}

struct QuoteCall {
    std::optional<QString> coupon;
    bool wallet = false;
};

struct FakeCart final : data::CartRepository {
    Cart current{{partLine()}, 2};
    bool failCart = false;
    bool failQuote = false;
    bool failWrites = false;
    bool hold = false; // every call waits for its gate
    // In call order, oldest in front, so a test can answer calls in order or let a later one
    // overtake.
    std::deque<std::shared_ptr<Gate>> gates;
    int cartCalls = 0;
    QList<std::pair<qint64, int>> quantities;
    QList<qint64> removals;
    QStringList validated;
    QList<QuoteCall> quotes;
    // Replaceable per test. By default the wallet pays 300 of 1000, so walletApplied tells which
    // request an answer belongs to.
    std::function<CartQuote(const QuoteCall&)> priced = [](const QuoteCall& c) {
        return quoteOf(1000, c.wallet ? 300 : 0);
    };

    QCoro::Task<> wait() {
        // Read when the call is made: clearing hold later leaves earlier calls waiting and lets
        // new ones through.
        if (hold) {
            auto gate = std::make_shared<Gate>();
            // Held by both the queue and this coroutine, so the gate outlives its removal from the
            // queue while the call still waits on it.
            gates.push_back(gate);
            co_await gate->wait();
        }
    }
    void releaseFirst() {
        auto g = gates.front();
        // The gate leaves the queue before it opens, because opening resumes the waiting call at
        // once and that may add a new gate. The queue must not be empty here.
        gates.pop_front();
        g->open();
    }
    void releaseLast() {
        auto g = gates.back();
        gates.pop_back();
        g->open();
    }

    data::Outcome<Cart> cart() override {
        ++cartCalls;
        auto held = wait();
        co_await std::move(held);
        // The flag is read after the gate, so its value at release decides the answer, not its
        // value when the call was made.
        if (failCart) {
            co_return core::Err{core::NoConnectivity::make()};
        }
        co_return core::Ok{current};
    }
    data::Outcome<int> itemCount() override { co_return core::Ok{current.count}; }
    data::Outcome<domain::CartWrite> addCourse(qint64) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::CartWrite> addBundle(qint64) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::CartWrite> addPart(qint64) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    // A page's add through this repository, accepted with the cart at `count`.
    void addedElsewhere(int count) {
        current.count = count;
        // Tells listeners of the new count with no call from the controller, as an add made on
        // another page would.
        announce(count);
    }
    data::Outcome<Cart> setQuantity(qint64 itemId, int quantity) override {
        quantities.append({itemId, quantity});
        auto held = wait();
        co_await std::move(held);
        if (failWrites) {
            co_return core::Err{core::UnknownFailure::make()};
        }
        // Changes the first line whatever the id, which is enough for carts whose only line is the
        // one under test. The cart's count is left as it was.
        current.lines[0].quantity = quantity;
        // Announced before the answer returns, so the controller hears of its own write while that
        // write is still out.
        announce(current.count);
        co_return core::Ok{current};
    }
    data::Outcome<Cart> remove(qint64 itemId) override {
        removals.append(itemId);
        auto held = wait();
        co_await std::move(held);
        if (failWrites) {
            co_return core::Err{core::UnknownFailure::make()};
        }
        current.lines.removeIf([itemId](const CartLine& l) { return l.itemId == itemId; });
        // The count becomes the number of lines left, not the sum of their quantities.
        current.count = int(current.lines.size());
        announce(current.count);
        co_return core::Ok{current};
    }
    data::Outcome<domain::AppliedCoupon> validateCoupon(QString code) override {
        validated.append(code);
        auto held = wait();
        co_await std::move(held);
        // OFF20 is the one code accepted; another gets a refusal with its own kind and message,
        // which the tests look for in the state and in telemetry.
        if (code != QLatin1String("OFF20")) {
            co_return core::Err{core::CouponRefused::make("coupon_expired", "کد منقضی شده است")};
        }
        co_return core::Ok{domain::AppliedCoupon{code, std::nullopt}};
    }
    data::Outcome<domain::ShippingOptions> shippingMethods() override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<CartQuote> quote(std::optional<QString> coupon, bool useWallet,
                                   std::optional<qint64>, std::optional<QString>) override {
        // Kept before the wait, so a held request can already be counted and its answer is priced
        // from its own arguments. The address and shipping arguments are ignored.
        QuoteCall call{coupon, useWallet};
        quotes.append(call);
        auto held = wait();
        co_await std::move(held);
        if (failQuote) {
            co_return core::Err{core::NoConnectivity::make()};
        }
        co_return core::Ok{priced(call)};
    }
};

class CartControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder is in place before a controller can exist, so the events of the first load
        // are not missed.
        hub->setSink(telemetry);
        core::Telemetry::install(hub);
        container = std::make_unique<state::ProviderContainer>(
            std::vector<state::Override>{cartRepositoryProvider.overrideWithValue(repo)});
    }
    void TearDown() override {
        // The container goes before telemetry is removed, so controllers it alone holds are gone
        // while the hub is still installed.
        container.reset();
        core::Telemetry::install(nullptr);
    }
    // The controller after its first load and quote.
    std::shared_ptr<feature::cart::CartController> loaded() {
        // The first read starts the load; settle then runs it through the cart and the quote that
        // follows.
        auto c = container->read(cartProvider);
        settle();
        EXPECT_FALSE(c->state().isLoading);
        EXPECT_TRUE(c->state().hasQuote());
        return c;
    }

    std::shared_ptr<FakeCart> repo = std::make_shared<FakeCart>();
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<Recorder> telemetry = std::make_shared<Recorder>();
    std::unique_ptr<state::ProviderContainer> container;
};

TEST_F(CartControllerTest, LoadsOnFirstReadAndRecordsTheView) {
    auto c = container->read(cartProvider);
    EXPECT_TRUE(c->state().isLoading);
    // A cart still loading is not an empty one; otherwise the page would show its empty face
    // before the first answer.
    EXPECT_FALSE(c->state().isEmpty());
    settle();
    EXPECT_EQ(c->state().lines().size(), 1);
    EXPECT_EQ(c->state().count(), 2);
    ASSERT_EQ(telemetry->named("cart.viewed").size(), 1);
    // The subtotal comes from the quote, so the event can only be recorded once the first quote
    // has answered, not when the cart arrives.
    EXPECT_EQ(telemetry->named("cart.viewed")[0].props.dump(),
              R"({"line_count":1,"subtotal":1000})");
}

TEST_F(CartControllerTest, QuantityOutsideOneToNinetyNineOrUnchangedSendsNothing) {
    auto c = loaded();
    // One value below the range, one above it, and 2, which is the quantity the line already has.
    for (int q : {0, 100, 2}) {
        zuvo::testing::waitFor(c->setQuantity(partLine(), q));
    }
    EXPECT_TRUE(repo->quantities.isEmpty());
    const int quotesBefore = int(repo->quotes.size());
    zuvo::testing::waitFor(c->setQuantity(partLine(), 99));
    ASSERT_EQ(repo->quantities.size(), 1);
    EXPECT_EQ(repo->quantities[0], std::make_pair(qint64(7), 99));
    ASSERT_EQ(telemetry->named("cart.qty.changed").size(), 1);
    EXPECT_EQ(telemetry->named("cart.qty.changed")[0].props.dump(),
              R"({"type":"part","id":501,"from":2,"to":99})");
    EXPECT_EQ(c->state().lines()[0].quantity, 99);
    EXPECT_EQ(repo->quotes.size(), quotesBefore + 1) << "re-quoted";
    EXPECT_TRUE(c->state().busyLines.isEmpty());
}

TEST_F(CartControllerTest, ABusyLineTakesNoSecondChangeAndAFailedChangeKeepsTheQuantity) {
    auto c = loaded();
    QAbstractItemModel* lines = c->lines();
    // Finds the role number by its name, so the test does not depend on the order of the roles.
    const int busyRole = lines->roleNames().key("busy");
    QObject watch; // the counting ends with the test
    int changed = 0;
    int resets = 0;
    QObject::connect(lines, &QAbstractItemModel::dataChanged, &watch, [&] { ++changed; });
    QObject::connect(lines, &QAbstractItemModel::modelReset, &watch, [&] { ++resets; });
    repo->hold = true;
    repo->failWrites = true;
    auto first = c->setQuantity(partLine(), 5);
    EXPECT_TRUE(c->state().busyLines.contains(7));
    EXPECT_TRUE(lines->index(0, 0).data(busyRole).toBool()) << "the row follows the state";
    // Marking the line busy changes its row once, before the repository has answered.
    EXPECT_EQ(changed, 1);
    // Both calls finish although hold is on, since a busy line turns them away before they reach
    // the repository; a call that got through would wait at a gate.
    zuvo::testing::waitFor(c->setQuantity(partLine(), 6));
    zuvo::testing::waitFor(c->remove(partLine()));
    EXPECT_EQ(repo->quantities.size(), 1);
    EXPECT_TRUE(repo->removals.isEmpty());
    repo->releaseFirst();
    settle();
    EXPECT_TRUE(c->state().busyLines.isEmpty());
    EXPECT_TRUE(c->state().actionFailure);
    EXPECT_EQ(c->state().lines()[0].quantity, 2);
    EXPECT_FALSE(lines->index(0, 0).data(busyRole).toBool());
    // A reset would make a view rebuild its rows, so the busy mark and its removal must both
    // arrive as changes to the existing row.
    EXPECT_EQ(resets, 0) << "changed in place, never shown afresh";
    EXPECT_TRUE(telemetry->named("cart.qty.changed").isEmpty());
}

TEST_F(CartControllerTest, RemovingTheOnlyLineEmptiesAtOnceAndARefusalPutsItBack) {
    auto c = loaded();
    repo->hold = true;
    repo->failWrites = true;
    auto removal = c->remove(partLine());
    // The line is hidden while the request is out, so the cart counts as empty before the answer.
    EXPECT_TRUE(c->state().isEmpty());
    repo->releaseFirst();
    settle();
    EXPECT_FALSE(c->state().isEmpty());
    EXPECT_EQ(c->state().lines()[0].itemId, 7);
    EXPECT_TRUE(c->state().actionFailure);
    // Hiding the last line must not throw the quote away, as a refusal has to restore the figures
    // without another request.
    EXPECT_TRUE(c->state().hasQuote()) << "the old quote is there again";
    c->noticeShown();
    EXPECT_FALSE(c->state().actionFailure) << "the page announces it once";

    repo->failWrites = false;
    const int quotesBefore = int(repo->quotes.size());
    // Hold is still on, so this removal also waits, and the cleared failure is seen before the
    // answer.
    auto accepted = c->remove(partLine());
    EXPECT_FALSE(c->state().actionFailure) << "cleared when the next removal starts";
    repo->releaseFirst();
    settle();
    EXPECT_TRUE(c->state().isEmpty());
    EXPECT_FALSE(c->state().hasQuote());
    // A quote for an empty cart has nothing to price, so the old one is dropped and none is asked
    // for.
    EXPECT_EQ(repo->quotes.size(), quotesBefore) << "no lines, no quote request";
    ASSERT_EQ(telemetry->named("cart.item.removed").size(), 1);
    EXPECT_EQ(telemetry->named("cart.item.removed")[0].props.dump(), R"({"type":"part","id":501})");
}

TEST_F(CartControllerTest, ACouponIsTrimmedValidatedAndDroppedWhenTheQuoteRefusesIt) {
    auto c = loaded();
    zuvo::testing::waitFor(c->applyCoupon("   "));
    EXPECT_TRUE(repo->validated.isEmpty());

    // The validation accepts OFF20 but the quote then rejects it, as happens when a code is valid
    // and the cart does not meet its terms.
    repo->priced = [](const QuoteCall& call) {
        auto q = quoteOf(1000);
        if (call.coupon) {
            q.couponRejection =
                domain::CouponRejection{"coupon_min_total", "حداقل مبلغ رعایت نشده"};
        }
        return q;
    };
    zuvo::testing::waitFor(c->applyCoupon("  OFF20 "));
    EXPECT_EQ(repo->validated, QStringList{"OFF20"});
    ASSERT_TRUE(repo->quotes.last().coupon);
    EXPECT_EQ(*repo->quotes.last().coupon, "OFF20");
    // The event marks the accepted validation, so it is recorded even though the quote drops the
    // code, with a discount of 0.
    ASSERT_EQ(telemetry->named("cart.coupon.applied").size(), 1);
    EXPECT_EQ(telemetry->named("cart.coupon.applied")[0].props.dump(),
              R"({"code":"OFF20","discount":0})");
    // The code must leave the shared provider too, or later quotes would send a coupon already
    // refused.
    EXPECT_FALSE(container->read(appliedCouponProvider)->code());
    ASSERT_TRUE(c->state().couponFailure);
    // The page gets the quote's own message, and the rejection code becomes the failure's kind.
    EXPECT_EQ(c->state().couponFailure->message(), "حداقل مبلغ رعایت نشده");
    EXPECT_EQ(c->state().couponFailure->kind(), "coupon_min_total");

    zuvo::testing::waitFor(c->removeCoupon());
    EXPECT_FALSE(c->state().couponFailure);
}

TEST_F(CartControllerTest, ARefusedCodeKeepsTheAppliedOneAndOneValidationRunsAtATime) {
    auto c = loaded();
    zuvo::testing::waitFor(c->applyCoupon("OFF20"));
    ASSERT_TRUE(container->read(appliedCouponProvider)->code());

    repo->hold = true;
    auto refused = c->applyCoupon("OLD");
    EXPECT_TRUE(c->state().isApplyingCoupon);
    // This puts a quote behind the validation in the gate queue, so the first release below
    // answers the validation.
    auto wallet = c->setUseWallet(true); // any other change keeps the flag
    EXPECT_TRUE(c->state().isApplyingCoupon);
    auto second = c->applyCoupon("OTHER");
    // OTHER is missing: while a validation is out, a second one is dropped and not queued.
    EXPECT_EQ(repo->validated, (QStringList{"OFF20", "OLD"}));
    repo->releaseFirst(); // the validation
    settle();
    EXPECT_FALSE(c->state().isApplyingCoupon);
    // A failed try at a new code costs the customer nothing: the earlier coupon stays applied
    // beside the failure.
    EXPECT_EQ(*container->read(appliedCouponProvider)->code(), "OFF20");
    ASSERT_TRUE(c->state().couponFailure);
    EXPECT_EQ(c->state().couponFailure->message(), "کد منقضی شده است");
    ASSERT_EQ(telemetry->named("cart.coupon.rejected").size(), 1);
    EXPECT_EQ(telemetry->named("cart.coupon.rejected")[0].props.dump(),
              R"({"code":"OLD","reason":"coupon_expired"})");
    repo->releaseFirst(); // the wallet quote
}

TEST_F(CartControllerTest, OnlyTheLatestQuoteApplies) {
    auto c = loaded();
    repo->hold = true;
    auto on = c->setUseWallet(true);
    auto off = c->setUseWallet(false);
    EXPECT_TRUE(c->state().isQuoting);
    // The gates hold the on request, then the off request. Releasing the last one makes the newer
    // request answer first.
    repo->releaseLast(); // the off quote answers first
    // Quoting ends with the latest answer, though the older request is still out.
    EXPECT_FALSE(c->state().isQuoting);
    EXPECT_EQ(c->state().quote->walletApplied, 0);
    repo->releaseFirst(); // the on quote, late
    settle();
    // The late answer carries 300 from the wallet. Were it applied, the figures would contradict
    // the switch, which is off.
    EXPECT_EQ(c->state().quote->walletApplied, 0);
    EXPECT_FALSE(c->state().useWallet);
    zuvo::testing::waitFor(c->setUseWallet(false));
    EXPECT_EQ(telemetry->named("cart.wallet.toggled").size(), 2) << "nothing for the same value";
}

TEST_F(CartControllerTest, AFailedReloadKeepsTheCartAndAFailedQuoteClearsTheQuote) {
    auto c = loaded();
    repo->failCart = true;
    zuvo::testing::waitFor(c->refresh());
    // A failed load is reported beside the old cart and quote, so the customer does not lose what
    // was on screen.
    EXPECT_TRUE(c->state().failure);
    EXPECT_FALSE(c->state().isLoading);
    EXPECT_EQ(c->state().lines().size(), 1);
    EXPECT_TRUE(c->state().hasQuote());
    EXPECT_FALSE(c->state().isEmpty());

    repo->failCart = false;
    repo->failQuote = true;
    zuvo::testing::waitFor(c->refresh());
    EXPECT_FALSE(c->state().failure);
    // The cart did load, so the old figures may no longer fit it; showing none is better than
    // showing wrong ones.
    EXPECT_FALSE(c->state().hasQuote());
    EXPECT_FALSE(c->state().isQuoting);
}

TEST_F(CartControllerTest, ItsOwnWritesLoadNothingAndAWriteHeardMeanwhileLoadsOnceTheyEnd) {
    auto c = loaded();
    zuvo::testing::waitFor(c->setQuantity(partLine(), 5));
    zuvo::testing::waitFor(c->remove(partLine()));
    settle();
    EXPECT_EQ(repo->cartCalls, 1) << "its own answers carry the cart";

    // The removal above emptied the fake's cart, so it is filled again. The refresh is the second
    // cart call.
    repo->current = Cart{{partLine()}, 2};
    zuvo::testing::waitFor(c->refresh());
    repo->hold = true;
    auto own = c->setQuantity(partLine(), 6);
    // The write already waits at its gate, so this only lets the later reload pass without one.
    repo->hold = false;
    repo->addedElsewhere(3);
    EXPECT_EQ(repo->cartCalls, 2) << "not while its own write is out";
    repo->releaseFirst();
    settle();
    // The foreign write was remembered and leads to exactly one load after the own write ends,
    // though that write announced itself too. Without that load the new count would be missed.
    EXPECT_EQ(repo->cartCalls, 3);
    EXPECT_EQ(c->state().count(), 3);

    repo->addedElsewhere(4);
    // Checked before settle, so the load has begun within the announcement itself.
    EXPECT_EQ(repo->cartCalls, 4) << "nothing of its own out: at once";
    settle();
    EXPECT_EQ(c->state().count(), 4);
}

TEST_F(CartControllerTest, AnAnswerAfterAResetChangesNothingAndRecordsNothing) {
    repo->hold = true;
    auto old = container->read(cartProvider);
    settle();
    ASSERT_EQ(repo->gates.size(), 1);
    // Drops the controller's place in the container while its first load is out; the test keeps
    // the old object alive to watch it.
    container->invalidate(cartProvider); // sign-out
    repo->releaseFirst();
    settle();
    // The late answer reached a retired controller: its state stays as it was, nothing is recorded
    // and no quote is requested.
    EXPECT_TRUE(old->state().isLoading);
    EXPECT_TRUE(telemetry->events.isEmpty());
    EXPECT_EQ(repo->quotes.size(), 0);

    auto fresh = container->read(cartProvider);
    EXPECT_NE(fresh, old);
    settle();
    // The first release answers the cart load, which asks for the quote at once and so adds the
    // gate that the second release opens.
    repo->releaseFirst();
    repo->releaseFirst();
    settle();
    EXPECT_EQ(fresh->state().lines().size(), 1);
    EXPECT_EQ(telemetry->named("cart.viewed").size(), 1);
}

} // namespace

namespace {

// Course ids are absent, not an empty set, until a cart is known, so a caller can tell "unknown"
// from "no courses".
TEST(CartState, CourseIdsAreThoseOfTheVisibleCourseLines) {
    feature::cart::CartState s;
    EXPECT_FALSE(s.courseIds()) << "no cart yet";
    s.cart = Cart{{courseLine(1, 41), partLine(), courseLine(2, 42)}, 3};
    // Item 2 is being removed, so its course 42 is left out and 41 remains. The part adds no
    // course id but still counts as a visible line, which makes two.
    s.removingLines = {2};
    EXPECT_EQ(*s.courseIds(), QSet<qint64>{41});
    EXPECT_EQ(s.lines().size(), 2);
}

TEST(CartState, RowsShowWhatEachLineAllows) {
    feature::cart::CartState s;
    auto part = partLine();
    part.category = QStringLiteral("ماژول‌ها");
    part.stockState = QStringLiteral("low");
    auto gone = partLine();
    gone.itemId = 9;
    gone.name.reset();
    gone.isAvailable = false;
    s.cart = Cart{{courseLine(1, 41), part, gone}, 3};
    domain::CartQuote q;
    // Prices item 1 only, so the other rows show how a line the quote does not cover is displayed:
    // with an empty total, not a zero.
    q.lines = {{1, 890000}};
    s.quote = q;
    const auto rows = feature::cart::cartRows(s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0].stepper) << "a course has a fixed quantity";
    EXPECT_EQ(rows[0].total, QString::fromUtf8("۸۹۰٬۰۰۰ ت"));
    EXPECT_TRUE(rows[1].stepper);
    EXPECT_EQ(rows[1].meta, QString::fromUtf8("ماژول‌ها  ·  موجودی کم"));
    EXPECT_EQ(rows[1].total, QString()) << "no priced line";
    EXPECT_FALSE(rows[2].stepper) << "unavailable";
    EXPECT_EQ(rows[2].name, QString::fromUtf8("ناموجود"));
    EXPECT_EQ(s.lineCount(), 3);
}

} // namespace
