/*
 * Decodes small JSON values under type names given as text and checks the value that comes back or
 * the way the decode fails. The cases go from scalars to lists, maps and sets, then to records and
 * enumerations looked up by name, and end with input nested far deeper than its type. Expected
 * failures mostly pass through one helper that turns the thrown error into its kind, so such a
 * case is a single comparison. Type names are matched as text, so spaces and suffixes in them
 * matter.
 */
#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/error_records.h"
#include "zuvo_api/src/model/shared_records.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

DeserializeError::Kind failureKind(const Json& value, const QString& name) {
    // Only DeserializeError is caught, so an exception outside that type leaves the helper and
    // fails the calling test.
    try {
        deserializeValue(value, name);
    } catch (const DeserializeError& e) {
        return e.kind();
    }
    // Reached only when nothing was thrown. ADD_FAILURE records the failure without leaving the
    // function, so a kind must still be returned. The test fails even if that kind happens to
    // match the expected one.
    ADD_FAILURE() << name.toStdString() << " decoded " << value.dump();
    return DeserializeError::Kind::type;
}

constexpr auto cannot = DeserializeError::Kind::cannotDeserialize;
constexpr auto typeError = DeserializeError::Kind::type;
constexpr auto formatError = DeserializeError::Kind::format;

} // namespace

TEST(Deserialize, Primitives) {
    EXPECT_EQ(deserialize<QString>(nullptr, "String"), "null");
    EXPECT_EQ(deserialize<QString>(12, "String"), "12");
    EXPECT_EQ(deserialize<QString>("x", "String"), "x");
    EXPECT_EQ(deserialize<qint64>("42", "int"), 42);
    EXPECT_EQ(deserialize<qint64>(42, "int"), 42);
    // The JSON library stores 42.0 as a floating number, and int refuses it although the value is
    // whole, while 42 and "42" both pass.
    EXPECT_EQ(failureKind(42.0, "int"), formatError);
    EXPECT_EQ(failureKind("4x", "int"), formatError);
    for (const Json& yes : {Json("True"), Json(1), Json(true), Json("1")}) {
        EXPECT_TRUE(deserialize<bool>(yes, "bool")) << yes.dump();
    }
    // Unrecognised values count as false instead of failing. The number 1 is true, but the
    // floating 1.0 is not.
    for (const Json& no : {Json("yes"), Json(0), Json(nullptr), Json(1.0)}) {
        EXPECT_FALSE(deserialize<bool>(no, "bool")) << no.dump();
    }
    EXPECT_EQ(deserialize<double>(7, "double"), 7.0);
    EXPECT_EQ(deserialize<double>("2.5", "double"), 2.5);
    EXPECT_EQ(failureKind("many", "double"), formatError);
}

TEST(Deserialize, GenericForms) {
    EXPECT_TRUE(deserialize<QList<std::any>>(Json::array(), "List<Object>").isEmpty());
    // The braces build the array [1]. Under this name only an empty array decodes.
    EXPECT_EQ(failureKind({1}, "List<Object>"), cannot);
    EXPECT_EQ(failureKind(Json::object(), "List<Object>"), cannot);

    const Json map = {{"a", "3"}, {"b", 4}};
    const auto m = deserialize<WireMap<qint64>>(map, "Map<String, int>");
    EXPECT_EQ(m.keys(), (QList<QString>{"a", "b"}));
    EXPECT_EQ(m.value("a"), 3);
    EXPECT_EQ(m.value("b"), 4);
    // The space after the comma is optional, but a space before it or a key type other than String
    // makes the name unknown.
    EXPECT_EQ(deserialize<WireMap<qint64>>(map, "Map<String,int>"), m);
    EXPECT_EQ(failureKind(map, "Map<String ,int>"), cannot);
    EXPECT_EQ(failureKind(map, "Map<int, int>"), cannot);
    EXPECT_EQ(failureKind({1}, "Map<String, int>"), cannot);

    const auto nested =
        deserialize<QList<QList<qint64>>>(Json{{1, "2"}, Json::array()}, "List<List<int>>");
    EXPECT_EQ(nested, (QList<QList<qint64>>{{1, 2}, {}}));

    const auto groups =
        deserialize<WireMap<QList<QString>>>(Json{{"g", {"x", 1}}}, "Map<String, List<String>>");
    EXPECT_EQ(groups.value("g"), (QList<QString>{"x", "1"}));

    // Duplicates collapse: [1, 2, 1] gives the two members 1 and 2.
    EXPECT_EQ(deserialize<QSet<qint64>>(Json{1, 2, 1}, "Set<int>"), (QSet<qint64>{1, 2}));
    EXPECT_EQ(failureKind(1, "Nothing"), cannot);
}

TEST(Deserialize, RecordsByName) {
    const Json meta = {{"current_page", 1}, {"last_page", 3}, {"total", 30}};
    const auto page = deserialize<LessonsQuestionsIndex200ResponseMeta>(
        meta, "LessonsQuestionsIndex200ResponseMeta");
    EXPECT_EQ(page.lastPage, 3);
    EXPECT_EQ(failureKind(Json::array(), "LessonsQuestionsIndex200ResponseMeta"), typeError);
    // The question mark is part of the name looked up, so the same object that decoded above now
    // fails as an unknown type, not as a wrong shape.
    EXPECT_EQ(failureKind(meta, "LessonsQuestionsIndex200ResponseMeta?"), cannot);
    EXPECT_EQ(failureKind(Json::object(), "CoursesShow200Response?"), cannot);
    // The result must be of the requested type.
    EXPECT_THROW(deserialize<QString>(meta, "LessonsQuestionsIndex200ResponseMeta"),
                 DeserializeError);
    try {
        // The keys per_page and total are absent too, but the error names last_page.
        deserializeValue(Json{{"current_page", 1}}, "OrdersIndex200ResponseMeta");
        ADD_FAILURE();
    } catch (const WireDecodeError& e) {
        EXPECT_EQ(e.record(), "OrdersIndex200ResponseMeta");
        EXPECT_EQ(e.key(), "last_page");
    }
    const auto list = deserialize<QList<LessonsQuestionsIndex200ResponseMeta>>(
        Json{meta, meta}, "List<LessonsQuestionsIndex200ResponseMeta>");
    EXPECT_EQ(list.size(), 2);

    // Every shared and error record is registered.
    for (const char* name :
         {"DevicesStore409Response", "InlineObject", "LessonsAttachments403Response",
          "LessonsQuestionsIndex200ResponseMeta", "MetaEnums200Response",
          "OrdersIndex200ResponseMeta"}) {
        EXPECT_TRUE(RecordTable::shared().recordNames().contains(name)) << name;
    }
    EXPECT_EQ(deserialize<Platform>("ios", "Platform"), Platform::ios);
    EXPECT_THROW(deserializeValue("iOS", "Platform"), WireDecodeError);
}

TEST(Deserialize, DeepInputFailsToDecode) {
    // A hundred wraps around an empty array give 101 levels, while the type name expects a whole
    // number at the third.
    Json deep = Json::array();
    for (int i = 0; i < 100; ++i) {
        deep = Json::array({deep});
    }
    EXPECT_THROW(deserializeValue(deep, "List<List<int>>"), WireDecodeError);
}
