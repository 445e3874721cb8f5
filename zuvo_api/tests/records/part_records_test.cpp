// Parts catalogue records: presence and type rules, decoded through the registry by name.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/part_records.h"
#include "zuvo_testing/src/record_checks.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zuvo::api {
namespace {

using zuvo::testing::DecodeCase;
using zuvo::testing::expectDecodes;
using zuvo::testing::Failed;

// The fourteen keys that a card and a part page share, without braces or an outer comma, so that
// card() can close them and page() can carry on after them.
const char* const cardKeys =
    R"("id":7,"sku":"S","slug":"s","name":"n","image":null,"brand":{"slug":"b","name":"B"},)"
    R"("category":{"key":"k","title":"K"},"price":1200.9,"compare_at_price":null,)"
    R"("is_discounted":false,"stock_state":"low","is_purchasable":true,"rating_avg":4,)"
    R"("rating_count":3)";

std::string card() {
    return std::string("{") + cardKeys + "}";
}

// A part page with `tail` replacing the page's own six keys.
std::string page(const std::string& specs, const std::string& images, const std::string& group,
                 const std::string& courses) {
    // Arguments are raw JSON text, so a null group is passed as the word "null" and an empty list
    // as "[]". Description and weight are fixed.
    return std::string("{") + cardKeys + R"(,"description":null,"specs":)" + specs +
           R"(,"weight_grams":10,"images":)" + images + R"(,"group":)" + group + R"(,"courses":)" +
           courses + "}";
}

TEST(PartRecordsTest, PresenceAndTypeRules) {
    // "is_kit" is the number 1 where a boolean is needed; the decoder does not convert it.
    const std::string course = R"([{"id":1,"slug":"c","title":"C","is_required":true,"is_kit":1}])";
    // Removing "image" takes its comma along, so the text stays valid and just the key is missing.
    // Specs must be an object of texts: "[]" is refused even though it is empty, and {"a":1} is
    // blamed on "specs", not on "a". In the category tree the fault sits at the third level, in
    // node "c", which shows that children are decoded by the same rules as their parents.
    const QList<DecodeCase> cases{
        {"PartCardResource", card(), std::nullopt},
        {"PartCardResource",
         QString::fromStdString(card()).remove(QStringLiteral(R"("image":null,)")).toStdString(),
         Failed{"PartCardResource", "image"}},
        {"PartDetailResource", page("{}", "[]", "null", "[]"), std::nullopt},
        {"PartDetailResource", page("[]", "[]", "null", "[]"),
         Failed{"PartDetailResource", "specs"}},
        {"PartDetailResource", page(R"({"a":1})", "[]", "null", "[]"),
         Failed{"PartDetailResource", "specs"}},
        {"PartDetailResource", page("{}", R"([{"url":"u"}])", "null", "[]"),
         Failed{"PartImage", "thumb"}},
        {"PartDetailResource", page("{}", "[]", R"({"key":"g"})", "[]"),
         Failed{"PartCategoryRef", "title"}},
        {"PartDetailResource", page("{}", "[]", "null", course), Failed{"PartCourseRef", "is_kit"}},
        {"PartsIndex200ResponseMeta",
         R"({"current_page":1,"last_page":1,"per_page":24,"total":0,"sort":"popular",
             "facets":{"groups":[],"brands":[],"price_bounds":{"min":0,"max":0}}})",
         std::nullopt},
        {"PartCategoryNode",
         R"({"key":"a","title":"A","parts_count":1,"children":[{"key":"b","title":"B",
             "parts_count":1,"children":[{"key":"c","title":"C","parts_count":"1",
             "children":[]}]}]})",
         Failed{"PartCategoryNode", "parts_count"}},
        {"BrandsIndex200Response", R"({"data":[{"slug":"b","name":"B","parts_count":2}]})",
         std::nullopt},
    };
    expectDecodes(cases);
}

TEST(PartRecordsTest, ACardKeepsItsKeysAndNumbersThroughARoundTrip) {
    const auto decoded = PartCardResource::fromJson(Json::parse(card()));
    // 1200.9 is cut to 1200.
    EXPECT_EQ(decoded.price, 1200);
    // The rating remembers that it arrived as a whole number, which is why it is written below as
    // "4" and not "4.0".
    EXPECT_TRUE(decoded.ratingAvg.isInteger());
    const Json encoded = decoded.toJson();
    QStringList keys;
    for (const auto& [key, value] : encoded.items()) {
        keys.append(QString::fromStdString(key));
    }
    // Lists compare in order, so this fixes the sequence of the keys as well as their presence,
    // the null "compare_at_price" included.
    EXPECT_EQ(keys, QStringList({"id", "sku", "slug", "name", "image", "brand", "category", "price",
                                 "compare_at_price", "is_discounted", "stock_state",
                                 "is_purchasable", "rating_avg", "rating_count"}));
    EXPECT_TRUE(encoded["image"].is_null());
    EXPECT_TRUE(encoded["brand"].is_object());
    EXPECT_EQ(encoded["rating_avg"].dump(), "4");
    // Holds although the price lost its fraction: that happened in the first decode, and 1200 then
    // passes through unchanged.
    EXPECT_EQ(PartCardResource::fromJson(encoded), decoded);
    // Two separate decodes of the same text must hash alike, or equal cards could not be found in
    // a hashed container.
    EXPECT_EQ(decoded.hash(), PartCardResource::fromJson(Json::parse(card())).hash());
}

TEST(PartRecordsTest, SpecsKeepTheOrderOfTheReply) {
    const auto part =
        PartDetailResource::fromJson(Json::parse(page(R"({"z":"1","a":"2"})", "[]", "null", "[]")));
    // "z" comes before "a" on purpose: a container sorted by key would return them the other way
    // round and fail here.
    EXPECT_EQ(part.specs.keys(), QList<QString>({QStringLiteral("z"), QStringLiteral("a")}));
    EXPECT_FALSE(part.group.has_value());
    EXPECT_EQ(wire::wireValue(PartSort::cheap), QStringLiteral("cheap"));
}

} // namespace
} // namespace zuvo::api
