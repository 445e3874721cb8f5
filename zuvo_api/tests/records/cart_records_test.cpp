// Cart, quote, coupon and shipping records: presence rules and encodings that the repository
// relies on, decoded through the registry by name.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/cart_records.h"
#include "zuvo_testing/src/record_checks.h"

#include <gtest/gtest.h>

namespace zuvo::api {
namespace {

using zuvo::testing::DecodeCase;
using zuvo::testing::expectDecodes;
using zuvo::testing::Failed;

// `extra` follows the last fixed key directly, so it needs a leading comma. With an empty string
// the cart lacks "added_count" and is still valid JSON.
std::string cartWith(const char* extra) {
    return std::string(R"({"items":[],"items_count":0,"units_count":0,"has_physical":false,)"
                       R"("session_token":null,"merged_count":null)") +
           extra + "}";
}

TEST(CartRecordsTest, PresenceRules) {
    // The quantity is written as 2.0 on purpose: a whole number in decimal form is accepted, while
    // the text "2" in the cases below is refused.
    const char* line = R"({"id":1,"type":"gift_card","qty":2.0,"is_available":true,
        "purchasable_id":3,"slug":null,"name":null,"unit_price":null,"image":null,
        "category":null,"stock_state":null})";
    // %1 marks where the "coupon_error" key goes. Another key follows it, so the inserted part
    // must end with a comma; an empty part leaves only white space, which JSON allows.
    const char* quote = R"({"lines":[],"items_subtotal":0,"discount_total":0,"shipping_total":0,
        "wallet_applied":0,"grand_total":0,"wallet_gift":0,"coupon":null,%1
        "has_physical":false,"unavailable_count":0})";
    auto withCouponError = [&](const char* part) {
        return QString::fromLatin1(quote).arg(QString::fromLatin1(part)).toStdString();
    };

    // Responses and requests differ in what may be absent. A cart or line key such as
    // "added_count" or "unit_price" may be null but must be there, while a quote request decodes
    // from "{}" and also with a null shipping method. Enum values are matched by exact case, so
    // "Course" and "Flat" fail. A coupon error without its detail is blamed on CouponErrorRow, not
    // on the quote that holds it.
    const QList<DecodeCase> cases{
        {"CartResource", cartWith(R"(,"added_count":null)"), std::nullopt},
        {"CartResource", cartWith(""), Failed{"CartResource", "added_count"}},
        {"CartLineResource", line, std::nullopt},
        {"CartLineResource", R"({"id":1,"type":"part","qty":"2","is_available":true,
            "purchasable_id":3,"slug":null,"name":null,"unit_price":null,"image":null,
            "category":null,"stock_state":null})",
         Failed{"CartLineResource", "qty"}},
        {"CartLineResource", R"({"id":1,"type":"part","qty":1,"is_available":true,
            "purchasable_id":3,"slug":null,"name":null,"image":null,"category":null,
            "stock_state":null})",
         Failed{"CartLineResource", "unit_price"}},
        {"CartItemRequest", R"({"type":"part","id":7})", std::nullopt},
        {"CartItemRequest", R"({"type":"Course","id":7})", Failed{"CartItemRequest", "type"}},
        {"QuoteRequest", "{}", std::nullopt},
        {"QuoteRequest", R"({"shipping_method":null})", std::nullopt},
        {"QuoteRequest", R"({"shipping_method":"Flat"})",
         Failed{"QuoteRequest", "shipping_method"}},
        {"CartQuote200ResponseData", withCouponError(R"("coupon_error":null,)"), std::nullopt},
        {"CartQuote200ResponseData", withCouponError(""),
         Failed{"CartQuote200ResponseData", "coupon_error"}},
        {"CartQuote200ResponseData", withCouponError(R"("coupon_error":{"type":"t","title":"x"},)"),
         Failed{"CouponErrorRow", "detail"}},
        {"ShippingMethods200Response", R"({"data":[]})",
         Failed{"ShippingMethods200Response", "meta"}},
        {"CartMergeRequest", R"({"session_token":"s"})", std::nullopt},
    };
    expectDecodes(cases);
}

TEST(CartRecordsTest, DecodedValues) {
    const auto line = CartLineResource::fromJson(Json::parse(
        R"({"id":1,"type":"gift_card","qty":2.0,"is_available":true,"purchasable_id":3,
            "slug":null,"name":null,"unit_price":null,"image":null,"category":null,
            "stock_state":null})"));
    EXPECT_EQ(line.qty, 2);
    EXPECT_EQ(line.type, QStringLiteral("gift_card"));
    // The key was present with null, which decodes to an empty optional; leaving the key out would
    // have thrown instead.
    EXPECT_FALSE(line.unitPrice.has_value());

    const auto method = wire::decodeRecord<ShippingMethodResource>(
        Json::parse(R"({"code":"flat","title":"t","cost":1,"is_free":true,"estimated_days":2.5})"));
    // 2.5 days becomes 2, as the fraction is dropped.
    EXPECT_EQ(method.estimatedDays, 2);
}

TEST(CartRecordsTest, Encodings) {
    // The trailing underscore belongs to the C++ name only; the value sent is "part".
    const CartItemRequest part{.type = CartItemRequestTypeEnum::part_, .id = 7};
    EXPECT_EQ(part.toJson().dump(), R"({"type":"part","id":7})");
    EXPECT_EQ(CartItemsUpdateRequest{.qty = 3}.toJson().dump(), R"({"qty":3})");
    // Only the field that was set is written. The other quote fields stay out of the text instead
    // of going out as null.
    EXPECT_EQ(QuoteRequest{.useWallet = true}.toJson().dump(), R"({"use_wallet":true})");
    const auto cart = CartResource{}.toJson();
    // This has to stop the test on failure: `cart` is const, and operator[] on a const Json must
    // not be given a missing key. A default cart writes its empty token as null, in line with the
    // decoder's demand that such keys be present.
    ASSERT_TRUE(cart.contains("session_token"));
    EXPECT_TRUE(cart["session_token"].is_null());
}

} // namespace
} // namespace zuvo::api
