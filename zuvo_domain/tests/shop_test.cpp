/*
 * Checks the shop's value types through their public calls: enums that translate wire text, filter
 * queries, payment gateways and intents, addresses and order timelines. Larger tests loop over a
 * table of cases, and a case's name is streamed into the failure message so the failing row can be
 * found. Small helpers in unnamed namespaces build objects from the few fields a case cares about,
 * or flatten results into strings that compare easily. The tests share constants but no mutable
 * state, so they can run in any order.
 */
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_domain/src/orders/orders.h"
#include "zuvo_domain/src/parts/parts.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_testing/src/qt_print.h"

#include <gtest/gtest.h>

using namespace zuvo::domain;
using namespace Qt::StringLiterals;

// The match is exact: "IN_STOCK" differs only in case and still gives unknown. Empty and null
// strings take the same fallback, so a caller gets a state for each of these inputs rather than an
// error.
TEST(PartStockStateTest, FromWireIsExact) {
    const struct {
        QString text;
        PartStockState::Value state;
    } cases[] = {
        {u"in_stock"_s, PartStockState::inStock},
        {u"low"_s, PartStockState::low},
        {u"out_of_stock"_s, PartStockState::outOfStock},
        {u"unknown"_s, PartStockState::unknown},
        {u""_s, PartStockState::unknown},
        {QString(), PartStockState::unknown},
        {u"IN_STOCK"_s, PartStockState::unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartStockState::fromWire(c.text), c.state) << c.text.toStdString();
    }
    // The way back is not symmetric. A recognised state gives its text, while unknown gives no
    // text at all, so the fallback state can't be written out as if it were a real one.
    EXPECT_EQ(PartStockState(PartStockState::low).wire(), u"low"_s);
    EXPECT_EQ(PartStockState(PartStockState::unknown).wire(), std::nullopt);
}

// Looping over PartSort::all makes a newly listed sort subject to the round trip from key to value
// without a new case here. Keys are case-sensitive, and an unmatched key gives nullopt rather than
// a default sort.
TEST(PartSortTest, KeysAreMemberNames) {
    for (PartSort s : PartSort::all) {
        EXPECT_EQ(PartSort::fromKey(s.key()), s);
    }
    EXPECT_EQ(PartSort(PartSort::expensive).key(), u"expensive"_s);
    EXPECT_EQ(PartSort::fromKey(u"Cheap"), std::nullopt);
}

// The count and the flag answer different questions. Search text makes a query filtered but adds
// nothing to the count, and sort affects neither. Category and sub together count once, as do the
// two price bounds. In "everything", category, brands, price and stock give 4, with the search
// left out.
TEST(PartQueryTest, ActiveFilterCountAndIsFiltered) {
    const struct {
        const char* name;
        PartQuery query;
        int count;
        bool filtered;
    } cases[] = {
        {"default", PartQuery{}, 0, false},
        {"search only", PartQuery{.search = u"led"_s}, 0, true},
        {"sort only", PartQuery{.sort = PartSort::cheap}, 0, false},
        {"sub without category", PartQuery{.sub = u"motors"_s}, 1, true},
        {"category and sub", PartQuery{.category = u"robotics"_s, .sub = u"motors"_s}, 1, true},
        {"brands", PartQuery{.brands = {u"acme"_s}}, 1, true},
        {"only a highest price", PartQuery{.maxPrice = 500}, 1, true},
        {"both prices", PartQuery{.minPrice = 100, .maxPrice = 500}, 1, true},
        {"everything",
         PartQuery{.search = u"x"_s,
                   .category = u"c"_s,
                   .brands = {u"a"_s, u"b"_s},
                   .minPrice = 1,
                   .inStockOnly = true},
         4, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.query.activeFilterCount(), c.count) << c.name;
        EXPECT_EQ(c.query.isFiltered(), c.filtered) << c.name;
    }
}

// Each field is set to something other than its default, so a field that copyWith forgot to carry
// over would show up as a mismatch.
TEST(PartQueryTest, CopyWithKeepsGivesAndClears) {
    const PartQuery q{.search = u"led"_s,
                      .category = u"robotics"_s,
                      .sub = u"motors"_s,
                      .brands = {u"acme"_s},
                      .minPrice = 100,
                      .maxPrice = 900,
                      .inStockOnly = true,
                      .sort = PartSort::rating,
                      .page = 4};

    // Changing the sort sends the page from 4 back to 1 while the other fields stay. A page
    // survives a copy only when it is given explicitly, as with page 5 below.
    const PartQuery sorted = q.copyWith({.sort = PartSort::cheap});
    EXPECT_EQ(sorted.page, 1);
    EXPECT_EQ(sorted.sort, PartSort::cheap);
    EXPECT_EQ(sorted.search, u"led"_s);
    EXPECT_EQ(sorted.category, u"robotics"_s);
    EXPECT_EQ(sorted.sub, u"motors"_s);
    EXPECT_EQ(sorted.brands.values(), QStringList{u"acme"_s});
    EXPECT_EQ(sorted.minPrice, 100);
    EXPECT_EQ(sorted.maxPrice, 900);
    EXPECT_TRUE(sorted.inStockOnly);

    EXPECT_EQ(q.copyWith({.page = 5}).page, 5);

    // Category and minPrice are given together with their clear flags to fix which side wins.
    // clearCategory also drops sub, which was not mentioned in the call, and clearPrice drops both
    // bounds. The sort has no flag here and stays at rating.
    const PartQuery cleared = q.copyWith({.category = u"sensors"_s,
                                          .minPrice = 5,
                                          .clearSearch = true,
                                          .clearCategory = true,
                                          .clearPrice = true});
    EXPECT_EQ(cleared.search, std::nullopt);
    EXPECT_EQ(cleared.category, std::nullopt); // the flag wins
    EXPECT_EQ(cleared.sub, std::nullopt);
    EXPECT_EQ(cleared.minPrice, std::nullopt);
    EXPECT_EQ(cleared.maxPrice, std::nullopt);
    EXPECT_EQ(cleared.sort, PartSort::rating);

    // An empty brand set and false are given values, not missing ones, so they replace the old
    // brands and the old true. Giving only sub leaves the category as it was.
    const PartQuery changed =
        q.copyWith({.sub = u"servos"_s, .brands = OrderedSet<QString>{}, .inStockOnly = false});
    EXPECT_EQ(changed.category, u"robotics"_s);
    EXPECT_EQ(changed.sub, u"servos"_s);
    EXPECT_TRUE(changed.brands.isEmpty());
    EXPECT_FALSE(changed.inStockOnly);
}

// The base has a search and two brands, and each later case departs from it in one respect. Only
// the page and the order of the brands may differ without making the filters different. Sort
// counts as a difference here, although it does not make a query filtered.
TEST(PartQueryTest, SameFiltersIgnoresPageAndBrandOrder) {
    const PartQuery base{.search = u"led"_s, .brands = {u"a"_s, u"b"_s}, .page = 1};
    const struct {
        const char* name;
        PartQuery other;
        bool same;
    } cases[] = {
        {"other page", PartQuery{.search = u"led"_s, .brands = {u"a"_s, u"b"_s}, .page = 7}, true},
        {"brands reordered", PartQuery{.search = u"led"_s, .brands = {u"b"_s, u"a"_s}}, true},
        {"fewer brands", PartQuery{.search = u"led"_s, .brands = {u"a"_s}}, false},
        {"other brand", PartQuery{.search = u"led"_s, .brands = {u"a"_s, u"c"_s}}, false},
        {"no search", PartQuery{.brands = {u"a"_s, u"b"_s}}, false},
        {"other sort",
         PartQuery{.search = u"led"_s, .brands = {u"a"_s, u"b"_s}, .sort = PartSort::newest},
         false},
        {"in stock only",
         PartQuery{.search = u"led"_s, .brands = {u"a"_s, u"b"_s}, .inStockOnly = true}, false},
        {"a price", PartQuery{.search = u"led"_s, .brands = {u"a"_s, u"b"_s}, .maxPrice = 10},
         false},
        {"a category",
         PartQuery{.search = u"led"_s, .category = u"c"_s, .brands = {u"a"_s, u"b"_s}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base.sameFilters(c.other), c.same) << c.name;
        // The comparison is repeated with the sides swapped. A check that only asked whether one
        // brand set contains the other would accept "fewer brands" in one direction and reject it
        // in the other.
        EXPECT_EQ(c.other.sameFilters(base), c.same) << c.name;
    }
}

// A duplicate keeps its first place: b, a, b becomes b, a. Inserting a value already present
// returns false and leaves the order alone, while removing a present value returns true. Building
// from a list with of() follows the same rule, so c, a, c becomes c, a.
TEST(OrderedSetTest, KeepsFirstInsertionOrderWithoutDuplicates) {
    OrderedSet<QString> s{u"b"_s, u"a"_s, u"b"_s};
    EXPECT_EQ(s.values(), (QStringList{u"b"_s, u"a"_s}));
    EXPECT_FALSE(s.insert(u"a"_s));
    EXPECT_TRUE(s.remove(u"b"_s));
    EXPECT_EQ(s.values(), QStringList{u"a"_s});
    const auto fromList = OrderedSet<QString>::of(QStringList{u"c"_s, u"a"_s, u"c"_s});
    EXPECT_EQ(fromList.values(), (QStringList{u"c"_s, u"a"_s}));
}

// The trail runs from the wider label to the narrower one. Without a group it holds the category
// alone, with no empty entry in front; once the group is set, it comes first. One inserted spec is
// enough to turn hasSpecs true.
TEST(PartDetailTest, TrailAndSpecs) {
    PartDetail d;
    d.summary.category = {u"Motors"_s};
    EXPECT_EQ(d.trail(), QStringList{u"Motors"_s});
    EXPECT_FALSE(d.hasSpecs());
    d.group = PartLabel{u"Robotics"_s};
    d.specs.insert(u"Voltage"_s, u"5V"_s);
    EXPECT_EQ(d.trail(), (QStringList{u"Robotics"_s, u"Motors"_s}));
    EXPECT_TRUE(d.hasSpecs());
}

// The text "unknown" reaches the unknown kind through the same fallback as "bundle" or the wrongly
// cased "Course". Unlike the stock state, the unknown kind still has a text of its own, so type()
// returns a plain string for it.
TEST(CartLineKindTest, OnlyTheTwoTypeTextsMatch) {
    EXPECT_EQ(CartLineKind::fromWire(u"course"), CartLineKind::course);
    EXPECT_EQ(CartLineKind::fromWire(u"part"), CartLineKind::part);
    EXPECT_EQ(CartLineKind::fromWire(u"bundle"), CartLineKind::unknown);
    EXPECT_EQ(CartLineKind::fromWire(u"unknown"), CartLineKind::unknown);
    EXPECT_EQ(CartLineKind::fromWire(u"Course"), CartLineKind::unknown);
    EXPECT_EQ(CartLineKind(CartLineKind::part).type(), u"part"_s);
    EXPECT_EQ(CartLineKind(CartLineKind::unknown).type(), u"unknown"_s);
}

// The separator is the Persian comma and a space, and it appears only between two present names.
// With one name missing the other stands alone, and with both missing the result is an empty
// string.
TEST(AddressTest, WhereJoinsPresentNames) {
    const struct {
        std::optional<QString> province;
        std::optional<QString> city;
        QString where;
    } cases[] = {
        {u"تهران"_s, u"شمیران"_s, u"تهران، شمیران"_s},
        {std::nullopt, u"شمیران"_s, u"شمیران"_s},
        {u"تهران"_s, std::nullopt, u"تهران"_s},
        {std::nullopt, std::nullopt, u""_s},
    };
    for (const auto& c : cases) {
        Address a;
        // The numbers beside the names stay set even when a name is absent, which shows that
        // where() goes by the name. The same expectations are then applied to OrderAddress, which
        // holds the names directly, so both types must format a place alike.
        a.province = {1, c.province};
        a.city = {2, c.city};
        EXPECT_EQ(a.where(), c.where);
        OrderAddress o;
        o.province = c.province;
        o.city = c.city;
        EXPECT_EQ(o.where(), c.where);
    }
}

namespace {
// Builds an intent from the parts that decide its URL. The remaining fields are fixed, since the
// cases don't look at them.
PaymentIntent intent(QString action, QString method, OrderedMap<QString, QString> inputs = {}) {
    return PaymentIntent{u"p-1"_s, std::move(action), std::move(method), std::move(inputs), 1000};
}
// Full encoding makes escapes visible to the comparison, which a prettier form of the URL could
// hide. A missing URL stays nullopt and so can't be confused with an empty one.
std::optional<QString> urlText(const PaymentIntent& i) {
    const auto url = i.url();
    return url ? std::optional<QString>(url->toString(QUrl::FullyEncoded)) : std::nullopt;
}
} // namespace

// A URL is given only when the method is GET, in any letter case, and the action is an http or
// https address. An input replaces a query item of the same name in place, and new names follow:
// a=1 with inputs a=2 and b=3 becomes a=2&b=3. Values are form encoded, so "a b&c" turns into
// a+b%26c. With no inputs the query is left untouched, even a bare "y" without a value. Other
// schemes, a missing scheme and an empty action give no URL.
TEST(PaymentIntentTest, UrlOnlyForGetGatewaysAtWebAddresses) {
    const OrderedMap<QString, QString> ab{{u"a"_s, u"2"_s}, {u"b"_s, u"3"_s}};
    const struct {
        const char* name;
        PaymentIntent intent;
        std::optional<QString> url;
    } cases[] = {
        {"inputs override then follow", intent(u"https://gw.test/pay?a=1"_s, u"get"_s, ab),
         u"https://gw.test/pay?a=2&b=3"_s},
        {"no inputs: unchanged", intent(u"https://gw.test/pay?x=1&y"_s, u"GET"_s),
         u"https://gw.test/pay?x=1&y"_s},
        {"existing order kept",
         intent(u"https://gw.test/pay?z=9&a=1"_s, u"Get"_s, {{u"a"_s, u"5"_s}}),
         u"https://gw.test/pay?z=9&a=5"_s},
        {"form encoded", intent(u"http://gw.test/pay"_s, u"GET"_s, {{u"q"_s, u"a b&c"_s}}),
         u"http://gw.test/pay?q=a+b%26c"_s},
        {"post", intent(u"https://gw.test/pay"_s, u"post"_s, ab), std::nullopt},
        {"POST", intent(u"https://gw.test/pay"_s, u"POST"_s), std::nullopt},
        {"empty action", intent(u""_s, u"GET"_s, ab), std::nullopt},
        {"no scheme", intent(u"gw.test/pay"_s, u"GET"_s, ab), std::nullopt},
        {"file scheme", intent(u"file:///x"_s, u"GET"_s, ab), std::nullopt},
        {"javascript", intent(u"javascript:alert(1)"_s, u"GET"_s), std::nullopt},
        {"custom scheme", intent(u"bank://pay"_s, u"GET"_s), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(urlText(c.intent), c.url) << c.name;
    }
}

namespace {
// By default a gateway is a card gateway and not the default one, so a case spells out only what
// makes it different.
PaymentGateway gateway(QString id, GatewayKind kind = GatewayKind::card, bool isDefault = false) {
    return PaymentGateway{std::move(id), u"t"_s, std::nullopt, std::nullopt, kind, isDefault};
}
// Reduces gateways to their ids, in list order, so one comparison checks both which gateways were
// picked and how they are ordered.
QStringList ids(const QList<PaymentGateway>& gateways) {
    QStringList out;
    for (const PaymentGateway& g : gateways) {
        out.append(g.id);
    }
    return out;
}
} // namespace

// The order of preference is the asked-for id if it is on offer, then the gateway marked as
// default, then the first in the list. The default sits second in the list here, so falling back
// to it can't be mistaken for falling back to the first. With no gateways there is nothing to
// prefer, whatever id was asked for.
TEST(GatewayOptionsTest, PreferredFallsBackToDefaultThenFirst) {
    const GatewayOptions withDefault{
        {gateway(u"narvan"_s), gateway(u"alvand"_s, GatewayKind::card, true), gateway(u"kaj"_s)},
        5000};
    EXPECT_EQ(withDefault.preferred(u"kaj"_s), u"kaj"_s);
    EXPECT_EQ(withDefault.preferred(u"gone"_s), u"alvand"_s);
    EXPECT_EQ(withDefault.preferred(std::nullopt), u"alvand"_s);
    const GatewayOptions noDefault{{gateway(u"narvan"_s), gateway(u"kaj"_s)}, 5000};
    EXPECT_EQ(noDefault.preferred(u"gone"_s), u"narvan"_s);
    EXPECT_EQ(GatewayOptions{}.preferred(u"narvan"_s), std::nullopt);
}

// Credit picks the bnpl gateways and direct picks the rest, so a gateway of unknown kind stays on
// offer under direct instead of vanishing. Both keep the original order. There is a choice only
// with more than one gateway, so a single one and an empty list both give false.
TEST(GatewayOptionsTest, CreditDirectAndChoice) {
    const GatewayOptions options{{gateway(u"kaj"_s, GatewayKind::bnpl), gateway(u"narvan"_s),
                                  gateway(u"odd"_s, GatewayKind::unknown),
                                  gateway(u"baran"_s, GatewayKind::bnpl)},
                                 1};
    EXPECT_EQ(ids(options.credit()), (QStringList{u"kaj"_s, u"baran"_s}));
    EXPECT_EQ(ids(options.direct()), (QStringList{u"narvan"_s, u"odd"_s}));
    EXPECT_TRUE(options.isChoice());
    EXPECT_FALSE((GatewayOptions{{gateway(u"one"_s)}, 1}.isChoice()));
    EXPECT_FALSE(GatewayOptions{}.isChoice());
}

// An unrecognised gateway kind such as "crypto" becomes unknown. The position of orders at the
// front of GatewayPurpose::all is also pinned, so reordering that list would fail here.
TEST(PaymentEnumsTest, WireTexts) {
    EXPECT_EQ(GatewayKind::fromWire(u"bnpl"), GatewayKind::bnpl);
    EXPECT_EQ(GatewayKind::fromWire(u"aggregator"), GatewayKind::aggregator);
    EXPECT_EQ(GatewayKind::fromWire(u"crypto"), GatewayKind::unknown);
    EXPECT_EQ(GatewayPurpose(GatewayPurpose::walletTopup).wire(), u"wallet_topup"_s);
    EXPECT_EQ(GatewayPurpose(GatewayPurpose::all[0]), GatewayPurpose::orders);
    EXPECT_EQ(BrowserOutcome(BrowserOutcome::unavailable).name(), u"unavailable"_s);
}

// Paid means that payment was reached, not that the money is still held: refunded counts as paid,
// while cancelled does not. An unrecognised status counts as unpaid, including "Paid" with a
// capital letter.
TEST(OrderStatusTest, FromWireAndPaidness) {
    const struct {
        QString wire;
        OrderStatus::Value status;
        bool paid;
    } cases[] = {
        {u"pending"_s, OrderStatus::pending, false},
        {u"awaiting_payment"_s, OrderStatus::awaitingPayment, false},
        {u"paid"_s, OrderStatus::paid, true},
        {u"processing"_s, OrderStatus::processing, true},
        {u"shipped"_s, OrderStatus::shipped, true},
        {u"delivered"_s, OrderStatus::delivered, true},
        {u"cancelled"_s, OrderStatus::cancelled, false},
        {u"refunded"_s, OrderStatus::refunded, true},
        {u"Paid"_s, OrderStatus::unknown, false},
        {u""_s, OrderStatus::unknown, false},
    };
    for (const auto& c : cases) {
        const OrderStatus s = OrderStatus::fromWire(c.wire);
        EXPECT_EQ(s, c.status) << c.wire.toStdString();
        EXPECT_EQ(s.isPaid(), c.paid) << c.wire.toStdString();
        // Texts that fell back to unknown can't be recovered from the status, so only recognised
        // ones are expected to come back unchanged.
        if (s != OrderStatus::unknown) {
            EXPECT_EQ(s.wire(), c.wire);
        }
    }
    EXPECT_EQ(OrderStatus(OrderStatus::unknown).wire(), std::nullopt);
}

TEST(OrderSummaryTest, NeedsPaymentWhilePendingOrAwaiting) {
    // The first element names std::pair because the type of the whole list is deduced from it; the
    // bare braces after it are then converted to that type.
    for (auto [status, needs] : {std::pair{OrderStatus::pending, true},
                                 {OrderStatus::awaitingPayment, true},
                                 {OrderStatus::paid, false},
                                 {OrderStatus::cancelled, false},
                                 {OrderStatus::unknown, false}}) {
        // Only the status is set, so the answer can't depend on the timeline or other fields. An
        // unknown status asks for no payment.
        OrderSummary s;
        s.status = status;
        EXPECT_EQ(s.needsPayment(), needs) << int(status);
    }
}

namespace {
// Three rising moments on days 1, 2 and 3. The day number alone tells them apart, which lets a
// step token such as "✓2" show which event its time came from.
const QDateTime t1 = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
const QDateTime t2 = QDateTime(QDate(2026, 12, 2), QTime(11, 0));
const QDateTime t3 = QDateTime(QDate(2026, 12, 3), QTime(12, 0));

// Builds an order with just a status and a timeline, the two inputs that the step and reversal
// tests vary.
Order order(OrderStatus status, QList<OrderEvent> events) {
    Order o;
    o.summary.status = status;
    o.events = std::move(events);
    return o;
}

// One "✓t" / "✗" token per step.
QStringList steps(const Order& o) {
    QStringList out;
    for (const OrderStep& s : o.steps()) {
        QString token = s.done ? u"✓"_s : u"✗"_s;
        // A step can be done without a known time, so the day is added only when there is one.
        // That keeps "✓" distinct from "✓1".
        if (s.at) {
            token += s.at->toString(u"d"_s);
        }
        out.append(token);
    }
    return out;
}
} // namespace

// A step is done if the current status has reached it or the timeline has an event for it; its
// time comes from the event alone. Shipped with only a paid event therefore gives "✓1", "✓", "✓",
// "✗". Cancelled and refunded imply no progress by themselves, so only recorded events count: a
// refund after paid and shipped leaves processing undone between two done steps. Of two paid
// events the later supplies the time.
TEST(OrderTest, StepsFromTimelineAndCurrentStatus) {
    using S = OrderStatus;
    const struct {
        const char* name;
        Order order;
        QStringList steps;
    } cases[] = {
        {"delivered, empty timeline", order(S::delivered, {}), {u"✓"_s, u"✓"_s, u"✓"_s, u"✓"_s}},
        {"processing after paid",
         order(S::processing, {{S::paid, t1, {}}, {S::processing, t2, {}}}),
         {u"✓1"_s, u"✓2"_s, u"✗"_s, u"✗"_s}},
        {"cancelled after paid",
         order(S::cancelled, {{S::paid, t1, {}}, {S::cancelled, t2, {}}}),
         {u"✓1"_s, u"✗"_s, u"✗"_s, u"✗"_s}},
        {"two paid events: the later",
         order(S::paid, {{S::paid, t1, {}}, {S::paid, t3, {}}}),
         {u"✓3"_s, u"✗"_s, u"✗"_s, u"✗"_s}},
        {"shipped without a processing event",
         order(S::shipped, {{S::paid, t1, {}}}),
         {u"✓1"_s, u"✓"_s, u"✓"_s, u"✗"_s}},
        {"pending, nothing yet", order(S::pending, {}), {u"✗"_s, u"✗"_s, u"✗"_s, u"✗"_s}},
        {"refunded keeps what was reached",
         order(S::refunded, {{S::paid, t1, {}}, {S::shipped, t2, {}}, {S::refunded, t3, {}}}),
         {u"✓1"_s, u"✗"_s, u"✓2"_s, u"✗"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steps(c.order), c.steps) << c.name;
    }
    // The tokens don't show which stage each one belongs to, so the stages are checked separately.
    // All four are returned in this order even when the order has only been paid.
    QList<OrderStage::Value> stages;
    for (const OrderStep& s : order(S::paid, {}).steps()) {
        stages.append(s.stage);
    }
    EXPECT_EQ(stages, (QList<OrderStage::Value>{OrderStage::paid, OrderStage::processing,
                                                OrderStage::shipped, OrderStage::delivered}));
}

TEST(OrderTest, ReversalIsTheLastCancelledOrRefundedEvent) {
    using S = OrderStatus;
    const Order cancelled =
        order(S::cancelled, {{S::paid, t1, {}}, {S::cancelled, t2, u"by user"_s}});
    // The assertion ends the test if no reversal was found, before the lines below dereference it.
    ASSERT_TRUE(cancelled.reversal());
    EXPECT_EQ(cancelled.reversal()->status, S::cancelled);
    EXPECT_EQ(cancelled.reversal()->at, t2);
    EXPECT_EQ(cancelled.reversal()->note, u"by user"_s);

    // The refund is neither the first reversal nor the last event. It is still the answer, because
    // the earlier cancellation is superseded and the later paid event is passed over.
    const Order both =
        order(S::refunded, {{S::cancelled, t1, {}}, {S::refunded, t2, {}}, {S::paid, t3, {}}});
    EXPECT_EQ(both.reversal()->status, S::refunded);
    // The cancelled status alone is not enough: without a matching event there is no time or note
    // to report, so no reversal is returned.
    EXPECT_FALSE(order(S::cancelled, {{S::paid, t1, {}}}).reversal());
}

// Only the exact text "in" is a credit. Anything else, including "IN", an empty string and a null
// one, is read as a debit, so there is no separate unknown direction.
TEST(TransactionDirectionTest, InIsCreditAndEverythingElseDebit) {
    const struct {
        QString text;
        TransactionDirection::Value direction;
    } cases[] = {
        {u"in"_s, TransactionDirection::credit},  {u"out"_s, TransactionDirection::debit},
        {u"IN"_s, TransactionDirection::debit},   {u""_s, TransactionDirection::debit},
        {QString(), TransactionDirection::debit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransactionDirection::fromWire(c.text), c.direction) << c.text.toStdString();
    }
    EXPECT_EQ(TransactionDirection(TransactionDirection::credit).wire(), u"in"_s);
    EXPECT_EQ(TransactionDirection(TransactionDirection::debit).wire(), u"out"_s);
    EXPECT_EQ(TransactionDirection(TransactionDirection::credit).sign(), u"+"_s);
    // The debit sign is the true minus sign U+2212, not the ASCII hyphen, so comparing it with "-"
    // fails.
    EXPECT_EQ(TransactionDirection(TransactionDirection::debit).sign(), u"\u2212"_s);
}

TEST(WalletKindTest, FromWireAndWire) {
    // Going through the known list covers each listed kind in both directions. Unknown can't be in
    // that list, since it has no wire text and would stop at the assertion that guards the
    // dereference.
    for (WalletKind::Value k : WalletKind::known) {
        const WalletKind kind(k);
        ASSERT_TRUE(kind.wire());
        EXPECT_EQ(WalletKind::fromWire(*kind.wire()), k);
    }
    EXPECT_EQ(WalletKind(WalletKind::gift).wire(), u"gift"_s);
    EXPECT_EQ(WalletKind::fromWire(u"Topup"), WalletKind::unknown);
    EXPECT_EQ(WalletKind::fromWire(u"unknown"), WalletKind::unknown);
    EXPECT_EQ(WalletKind(WalletKind::unknown).wire(), std::nullopt);

    // The withdrawal status follows the same pattern with its own vocabulary: "cancelled" is a
    // valid order status but is not recognised for a withdrawal.
    EXPECT_EQ(WithdrawalStatus::fromWire(u"approved"), WithdrawalStatus::approved);
    EXPECT_EQ(WithdrawalStatus::fromWire(u"cancelled"), WithdrawalStatus::unknown);
    EXPECT_EQ(WithdrawalStatus(WithdrawalStatus::rejected).wire(), u"rejected"_s);
    EXPECT_EQ(WithdrawalStatus(WithdrawalStatus::unknown).wire(), std::nullopt);
}

// Filters count by group: the date range is one whether it has one bound or both, and kinds and
// direction add one each. A start date, one kind and a direction therefore give 3.
TEST(StatementQueryTest, FilterCountsAndSameFilters) {
    const QDateTime day = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    const StatementQuery none;
    EXPECT_EQ(none.activeFilterCount(), 0);
    EXPECT_FALSE(none.isFiltered());

    const StatementQuery direction{.direction = TransactionDirection::debit};
    EXPECT_EQ(direction.activeFilterCount(), 1);
    EXPECT_TRUE(direction.isFiltered());
    EXPECT_EQ((StatementQuery{.from = day, .to = day.addDays(7)}.activeFilterCount()), 1);
    EXPECT_EQ((StatementQuery{.to = day}.activeFilterCount()), 1);
    EXPECT_EQ((StatementQuery{.from = day,
                              .kinds = {WalletKind::gift},
                              .direction = TransactionDirection::credit}
                   .activeFilterCount()),
              3);

    // Moving to another page keeps the date and both kinds, so the filters remain the same. The
    // order of the kinds is ignored as well, but dropping a kind, shifting the start by a day, or
    // adding an end date or a direction makes the filters differ.
    const StatementQuery a{.from = day, .kinds = {WalletKind::topup, WalletKind::gift}};
    EXPECT_TRUE(a.sameFilters(a.atPage(4)));
    EXPECT_EQ(a.atPage(4).page, 4);
    EXPECT_EQ(a.atPage(4).kinds.size(), 2);
    EXPECT_TRUE(a.sameFilters({.from = day, .kinds = {WalletKind::gift, WalletKind::topup}}));
    EXPECT_FALSE(a.sameFilters({.from = day, .kinds = {WalletKind::gift}}));
    EXPECT_FALSE(a.sameFilters({.from = day.addDays(1), .kinds = a.kinds}));
    EXPECT_FALSE(a.sameFilters({.from = day, .to = day, .kinds = a.kinds}));
    EXPECT_FALSE(
        a.sameFilters({.from = day, .kinds = a.kinds, .direction = TransactionDirection::credit}));
    EXPECT_FALSE(direction.sameFilters({.direction = TransactionDirection::credit}));
    EXPECT_TRUE(direction.sameFilters({.direction = TransactionDirection::debit, .page = 2}));
}
