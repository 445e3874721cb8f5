// The cart repository against the local test service: what goes on the wire and what comes
// back, from the fixtures and from scripted answers.

#include "zuvo_data/src/cart/api_cart_repository.h"

#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

using core::CouponRefused;
using core::UnknownFailure;
using testing::Answer;

// One repository draws on three API classes, for the cart, coupons and shipping. Ids and totals
// expected below come from the fixtures unless a test scripts its own answer, and a scripted
// answer stays in force for later calls to the same method and path.
class CartRepositoryTest : public zuvo::testing::RepositoryTest<ApiCartRepository, api::CartApi,
                                                                api::CouponApi, api::ShippingApi> {
};

// For a single item the repository sets the added count to 1 itself and takes only the item count
// from the reply. addBundle() differs: it reads both.
TEST_F(CartRepositoryTest, AddCourseSendsTypeAndIdAndReportsOneAddedWhateverTheReplySays) {
    // The fixture answers items_count 3 and added_count 5.
    const auto r = run(repo().addCourse(42));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    EXPECT_EQ(r.value().itemCount, 3);
    EXPECT_EQ(r.value().added, 1);
    const auto sent = only("POST", "/api/v1/cart/items");
    EXPECT_EQ(sent.body, R"({"type":"course","id":42})");
    EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer T1"));
}

// Parts and courses share one endpoint, so the "type" text is all that tells the service which
// kind of id it was given.
TEST_F(CartRepositoryTest, AddPartSendsThePartType) {
    const auto r = run(repo().addPart(7));
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(r.value().added, 1);
    EXPECT_EQ(only("POST", "/api/v1/cart/items").body, R"({"type":"part","id":7})");
}

// The bundle is named by the path alone, so the request has neither a body nor a content type.
TEST_F(CartRepositoryTest, AddBundlePostsWithoutBodyAndReadsTheAddedCount) {
    // Fixture: items_count 6, added_count 4.
    const auto r = run(repo().addBundle(42));
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(r.value().itemCount, 6);
    EXPECT_EQ(r.value().added, 4);
    const auto sent = only("POST", "/api/v1/cart/bundle/42");
    EXPECT_TRUE(sent.body.isEmpty());
    EXPECT_FALSE(sent.header("content-type").has_value());

    // Here "added_count" is present but null, which counts as 0. "items" is empty while
    // "items_count" is 2, so the result shows that the count is read from the reply and not worked
    // out from the lines.
    service().script("POST", "/api/v1/cart/bundle/43",
                     Answer::json(200, R"({"data":{"items":[],"items_count":2,"units_count":2,
                         "has_physical":false,"session_token":null,"merged_count":null,
                         "added_count":null}})"));
    const auto none = run(repo().addBundle(43));
    ASSERT_TRUE(none.isOk());
    EXPECT_EQ(none.value().itemCount, 2);
    EXPECT_EQ(none.value().added, 0);
}

TEST_F(CartRepositoryTest, CartKeepsTheReplyOrderAndMapsUnknownKindsToUnknown) {
    const auto r = run(repo().cart());
    ASSERT_TRUE(r.isOk());
    const auto& cart = r.value();
    EXPECT_EQ(cart.count, 3);
    ASSERT_EQ(cart.lines.size(), 3);
    EXPECT_EQ(cart.lines[0].itemId, 501);
    EXPECT_EQ(cart.lines[0].kind, domain::CartLineKind::course);
    EXPECT_EQ(cart.lines[0].purchasableId, 42);
    EXPECT_EQ(cart.lines[0].name, QStringLiteral("مبانی آردوینو"));
    EXPECT_FALSE(cart.lines[0].stockState.has_value());
    EXPECT_EQ(cart.lines[1].kind, domain::CartLineKind::part);
    EXPECT_EQ(cart.lines[1].quantity, 2);
    // The stock state stays the service's own text and is not turned into an enum, unlike the kind
    // of the line.
    EXPECT_EQ(cart.lines[1].stockState, QStringLiteral("low"));
    EXPECT_FALSE(cart.lines[1].image.has_value());
    // A line type no kind carries stays in the cart as unknown.
    EXPECT_EQ(cart.lines[2].kind, domain::CartLineKind::unknown);
    EXPECT_FALSE(cart.lines[2].name.has_value());
    EXPECT_FALSE(cart.lines[2].isAvailable);

    // itemCount() reads the same cart reply as cart(), so the two must agree.
    const auto count = run(repo().itemCount());
    ASSERT_TRUE(count.isOk());
    EXPECT_EQ(count.value(), 3);
}

TEST_F(CartRepositoryTest, SetQuantityAndRemoveAddressTheLineAndReturnTheNewCart) {
    const auto changed = run(repo().setQuantity(501, 3));
    ASSERT_TRUE(changed.isOk());
    // The path carries the line's itemId, 501, and not the id of the course in it, 42. The body
    // holds just the quantity.
    EXPECT_EQ(only("PATCH", "/api/v1/cart/items/501").body, R"({"qty":3})");
    EXPECT_EQ(changed.value().lines[0].quantity, 3);
    EXPECT_EQ(changed.value().count, 4);

    const auto removed = run(repo().remove(501));
    ASSERT_TRUE(removed.isOk());
    // Called for its check alone: the request must have been made, and its content is not
    // examined.
    only("DELETE", "/api/v1/cart/items/501");
    // The remaining line comes from the answer to the DELETE itself, so callers get the new cart
    // without asking for it again.
    ASSERT_EQ(removed.value().lines.size(), 1);
    EXPECT_EQ(removed.value().lines[0].itemId, 502);
}

// Listens to the written signal through two rounds: accepted writes first, then reads and refused
// writes, which must stay silent.
TEST_F(CartRepositoryTest, EachAcceptedWriteAnnouncesTheNewCountAndNothingElseDoes) {
    QList<int> heard;
    // The lambda refers to the local list and no context object limits the connection, so the list
    // has to outlive anything that can still emit.
    QObject::connect(repo().writes(), &CartWrites::written,
                     [&heard](int count) { heard.append(count); });
    // The fixtures' counts: an add 3, a bundle 6, a quantity change 4, a removal 1.
    EXPECT_TRUE(run(repo().addCourse(42)).isOk());
    EXPECT_TRUE(run(repo().addBundle(42)).isOk());
    EXPECT_TRUE(run(repo().addPart(7)).isOk());
    EXPECT_TRUE(run(repo().setQuantity(501, 3)).isOk());
    EXPECT_TRUE(run(repo().remove(501)).isOk());
    // Five writes give five entries in the order of the calls. The 3 appears twice because both
    // single-item adds get the same fixture answer.
    EXPECT_EQ(heard, (QList<int>{3, 6, 3, 4, 1}));

    heard.clear();
    EXPECT_TRUE(run(repo().cart()).isOk());
    EXPECT_TRUE(run(repo().itemCount()).isOk());
    // Validating a coupon and asking for a quote are POST requests too, yet they leave the cart
    // alone. What is announced depends on the operation, not on the HTTP method.
    EXPECT_TRUE(run(repo().validateCoupon(QStringLiteral("SPRING10"))).isOk());
    EXPECT_TRUE(run(repo().shippingMethods()).isOk());
    EXPECT_TRUE(run(repo().quote(std::nullopt, false)).isOk());
    // These answers take the place of the fixtures that let the same calls succeed in the first
    // round.
    service().script("POST", "/api/v1/cart/items", Answer::problem(422, "out_of_stock"));
    service().script("PATCH", "/api/v1/cart/items/501", Answer::problem(422, "out_of_stock"));
    service().script("DELETE", "/api/v1/cart/items/501", Answer::problem(404, "not_found"));
    EXPECT_TRUE(run(repo().addPart(7)).isErr());
    EXPECT_TRUE(run(repo().setQuantity(501, 3)).isErr());
    EXPECT_TRUE(run(repo().remove(501)).isErr());
    // One check covers all eight calls of this round, so a failure does not tell which of them
    // emitted.
    EXPECT_TRUE(heard.isEmpty()) << "reads and refused writes announce nothing";
}

// Bodies are compared byte for byte, so the key order is fixed: coupon, wallet, address, method.
TEST_F(CartRepositoryTest, QuoteSendsOnlyTheGivenKeysInOrder) {
    struct Case {
        std::optional<QString> coupon;
        bool useWallet;
        std::optional<qint64> addressId;
        std::optional<QString> method;
        QByteArray body;
    };
    // "use_wallet" is sent in every row, even when false, while an absent option leaves its key
    // out instead of sending null.
    const QList<Case> cases{
        {std::nullopt, false, std::nullopt, std::nullopt, R"({"use_wallet":false})"},
        {QStringLiteral("X"), true, 7, QStringLiteral("flat"),
         R"({"coupon_code":"X","use_wallet":true,"address_id":7,"shipping_method":"flat"})"},
        {QStringLiteral("X"), false, std::nullopt, std::nullopt,
         R"({"coupon_code":"X","use_wallet":false})"},
    };
    for (const auto& c : cases) {
        service().clearRequests();
        const auto r = run(repo().quote(c.coupon, c.useWallet, c.addressId, c.method));
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(only("POST", "/api/v1/cart/quote").body, c.body);
    }
}

// The amounts are copied from the reply, and they add up: 1790000 less 179000 discount, plus 50000
// shipping, less 200000 from the wallet, is 1461000. The wallet gift of 10000 is not part of that
// sum.
TEST_F(CartRepositoryTest, QuoteMapsTotalsLinesAndTheAppliedCoupon) {
    const auto r = run(repo().quote(QStringLiteral("SPRING10"), true));
    ASSERT_TRUE(r.isOk());
    const auto& q = r.value();
    ASSERT_EQ(q.lines.size(), 2);
    EXPECT_EQ(q.lines[1].itemId, 502);
    EXPECT_EQ(q.lines[1].lineTotal, 900000);
    EXPECT_EQ(q.itemsSubtotal, 1790000);
    EXPECT_EQ(q.discountTotal, 179000);
    EXPECT_EQ(q.shippingTotal, 50000);
    EXPECT_EQ(q.walletApplied, 200000);
    EXPECT_EQ(q.grandTotal, 1461000);
    EXPECT_EQ(q.walletGift, 10000);
    EXPECT_EQ(q.unavailableCount, 1);
    ASSERT_TRUE(q.coupon.has_value());
    EXPECT_EQ(q.coupon->code, QStringLiteral("SPRING10"));
    EXPECT_EQ(q.coupon->description, QStringLiteral("ده درصد تخفیف بهاری"));
    // An applied coupon comes without a rejection; the refused coupon further down shows the
    // reverse.
    EXPECT_FALSE(q.couponRejection.has_value());
}

TEST_F(CartRepositoryTest, QuoteWithAnyMethodButFlatFailsBeforeSending) {
    // "Flat" is refused as well, so the comparison is case-sensitive.
    for (const QString& method : {QStringLiteral("express"), QStringLiteral("Flat")}) {
        const auto r = run(repo().quote(std::nullopt, false, std::nullopt, method));
        ASSERT_TRUE(r.isErr());
        EXPECT_TRUE(r.failure()->is<UnknownFailure>());
    }
    // Checked once after both calls: the method is rejected on the client, and not even the first
    // call reached the service.
    EXPECT_TRUE(service().requests().isEmpty());
}

// A quote treats a refused coupon as data, so the caller still gets totals to show, here 490000
// without a discount. validateCoupon() reports a refusal as a failure instead.
TEST_F(CartRepositoryTest, QuoteWithARefusedCouponIsOkAndCarriesTheRejection) {
    service().script("POST", "/api/v1/cart/quote", Answer::json(200, R"({"data":{
        "lines":[],"items_subtotal":490000,"discount_total":0,"shipping_total":0,
        "wallet_applied":0,"grand_total":490000,"wallet_gift":0,"coupon":null,
        "coupon_error":{"type":"coupon_expired","title":"کد تخفیف منقضی شده است","detail":"x"},
        "has_physical":false,"unavailable_count":0}})"));
    const auto r = run(repo().quote(QStringLiteral("OLD"), false));
    ASSERT_TRUE(r.isOk());
    EXPECT_TRUE(r.value().lines.isEmpty());
    EXPECT_EQ(r.value().grandTotal, 490000);
    EXPECT_FALSE(r.value().coupon.has_value());
    ASSERT_TRUE(r.value().couponRejection.has_value());
    EXPECT_EQ(r.value().couponRejection->type, QStringLiteral("coupon_expired"));
    EXPECT_EQ(r.value().couponRejection->title, QStringLiteral("کد تخفیف منقضی شده است"));
}

TEST_F(CartRepositoryTest, ValidateCouponSendsTheCodeAndMapsTheAnswer) {
    const auto r = run(repo().validateCoupon(QStringLiteral("SPRING10")));
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(only("POST", "/api/v1/coupons/validate").body, R"({"code":"SPRING10"})");
    EXPECT_EQ(r.value().code, QStringLiteral("SPRING10"));
    EXPECT_FALSE(r.value().description.has_value());
}

// The problem answer has a title and no detail, so the title has to serve as the message shown to
// the user.
TEST_F(CartRepositoryTest, ARefusedCouponWithoutDetailIsRefusedWithItsTitle) {
    service().script("POST", "/api/v1/coupons/validate",
                     Answer::problem(422, "coupon_min_subtotal", "حداقل مبلغ خرید رعایت نشده"));
    const auto r = run(repo().validateCoupon(QStringLiteral("BIG")));
    ASSERT_TRUE(r.isErr());
    // as() gives null when the failure is of another type, so the pointer is checked before its
    // message is read.
    const auto* refused = r.failure()->as<CouponRefused>();
    ASSERT_NE(refused, nullptr) << r.failure()->toString().toStdString();
    EXPECT_EQ(refused->message(), QStringLiteral("حداقل مبلغ خرید رعایت نشده"));
}

TEST_F(CartRepositoryTest, ShippingMethodsKeepTheMetaFlagAndTruncateDays) {
    const auto r = run(repo().shippingMethods());
    ASSERT_TRUE(r.isOk());
    ASSERT_EQ(r.value().methods.size(), 1);
    const auto& m = r.value().methods[0];
    EXPECT_EQ(m.code, QStringLiteral("flat"));
    EXPECT_EQ(m.title, QStringLiteral("پست پیشتاز"));
    EXPECT_EQ(m.cost, 50000);
    EXPECT_FALSE(m.isFree);
    EXPECT_EQ(m.estimatedDays, 2);
    // The flag belongs to the whole reply, not to a single method, which is why the result wraps
    // the list.
    EXPECT_TRUE(r.value().hasPhysical);

    // No shipping methods is a valid answer, not a failure, as long as "meta" is there to supply
    // the flag.
    service().script("GET", "/api/v1/shipping/methods",
                     Answer::json(200, R"({"data":[],"meta":{"has_physical":false,
                         "free_shipping_threshold":0}})"));
    const auto empty = run(repo().shippingMethods());
    ASSERT_TRUE(empty.isOk());
    EXPECT_TRUE(empty.value().methods.isEmpty());
    EXPECT_FALSE(empty.value().hasPhysical);
}

TEST_F(CartRepositoryTest, AnEmptyOrIncompleteAnswerIsAnUnknownFailure) {
    service().script("GET", "/api/v1/cart", Answer::json(200, ""));
    // Differs from the accepted empty list only in lacking "meta", which is enough to make the
    // reply unreadable.
    service().script("GET", "/api/v1/shipping/methods", Answer::json(200, R"({"data":[]})"));
    // A cart without "added_count" fails its key check.
    service().script("POST", "/api/v1/cart/bundle/42",
                     Answer::json(200, R"({"data":{"items":[],"items_count":1,"units_count":1,
                         "has_physical":false,"session_token":null,"merged_count":null}})"));
    // Three scripts serve four calls: cart() and itemCount() both fetch the cart and so both meet
    // the empty body.
    const QList<core::FailurePtr> failures{
        run(repo().cart()).failure(), run(repo().itemCount()).failure(),
        run(repo().shippingMethods()).failure(), run(repo().addBundle(42)).failure()};
    for (const auto& f : failures) {
        ASSERT_NE(f, nullptr);
        // A missing key is stricter than a null one: without "added_count" the bundle call fails,
        // while a null value was read as 0 earlier.
        EXPECT_TRUE(f->is<UnknownFailure>()) << f->toString().toStdString();
        // These failures arise while reading a 200 answer, and they carry no trace.
        EXPECT_FALSE(f->trace().has_value());
    }
}

} // namespace
} // namespace zuvo::data
