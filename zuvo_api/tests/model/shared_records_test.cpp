/*
 * Decodes shared and error records from Json literals and checks the values kept, the output
 * written and the key blamed for a refused body. The keyed refusals go through one helper, which
 * turns a WireDecodeError into text that a test can compare.
 */
#include "zuvo_api/src/model/error_records.h"
#include "zuvo_api/src/model/shared_records.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

// Returns the blamed key, "(none)" when the error has no key, and nullopt when R decodes, so a
// body accepted by mistake fails the caller's comparison. It also expects the error to name R
// itself, so it does not suit failures inside a nested record.
template <typename R> std::optional<QString> failingKey(const Json& json) {
    try {
        R::fromJson(json);
    } catch (const WireDecodeError& e) {
        EXPECT_EQ(e.record(), R::wireName);
        return e.key().value_or("(none)");
    }
    return std::nullopt;
}

} // namespace

TEST(SharedRecords, PageMetas) {
    const Json four = {{"current_page", 2}, {"last_page", 5}, {"per_page", 12.0}, {"total", 50}};
    const auto meta = OrdersIndex200ResponseMeta::fromJson(four);
    EXPECT_EQ(meta.perPage, 12);
    EXPECT_EQ(meta.toJson().dump(), R"({"current_page":2,"last_page":5,"per_page":12,"total":50})");
    EXPECT_EQ(LessonsQuestionsIndex200ResponseMeta::fromJson(four).total, 50);

    Json three = four;
    three.erase("per_page");
    EXPECT_EQ(failingKey<OrdersIndex200ResponseMeta>(three), "per_page");
    // per_page is already gone here, yet total is the key reported, so this second record does not
    // require per_page.
    three.erase("total");
    EXPECT_EQ(failingKey<LessonsQuestionsIndex200ResponseMeta>(three), "total");
    three["total"] = nullptr;
    EXPECT_EQ(failingKey<LessonsQuestionsIndex200ResponseMeta>(three), "total");
}

TEST(SharedRecords, EnumerationLabels) {
    const Json body = {{"data",
                        {{"order_status", {{"paid", "پرداخت‌شده"}, {"new", "جدید"}}},
                         {"course_level", Json::object()}}}};
    const auto labels = MetaEnums200Response::fromJson(body);
    // Keys keep the order of the body and are not sorted: order_status stays ahead of
    // course_level.
    EXPECT_EQ(labels.data.keys(), (QList<QString>{"order_status", "course_level"}));
    EXPECT_EQ(labels.data.value("order_status").keys(), (QList<QString>{"paid", "new"}));
    EXPECT_EQ(labels.toJson(), body);
    EXPECT_TRUE(MetaEnums200Response::fromJson({{"data", Json::object()}}).data.isEmpty());
    // A label that is not text and a group that is not a map are both blamed on data, not on the
    // inner key g.
    EXPECT_EQ(failingKey<MetaEnums200Response>({{"data", {{"g", {{"a", 1}}}}}}), "data");
    EXPECT_EQ(failingKey<MetaEnums200Response>({{"data", {{"g", "a"}}}}), "data");
}

TEST(SharedRecords, PlatformAcceptsExactlyItsFourTexts) {
    using Codec = wire::Codec<Platform>;
    EXPECT_EQ(Codec::decode("windows"), Platform::windows);
    EXPECT_EQ(toString(Platform::macos), "macos");
    // Labels match by exact case. A codec called directly reports by KindError, where whole
    // records report by WireDecodeError.
    for (const Json& bad : {Json("Windows"), Json("linux"), Json(0)}) {
        EXPECT_THROW(Codec::decode(bad), wire::KindError) << bad.dump();
    }
}

TEST(SharedRecords, ErrorBodies) {
    const Json problem = {
        {"type", "device_limit_reached"}, {"title", "T"}, {"status", 409}, {"trace_id", "x"}};
    const auto p = DevicesStore409Response::fromJson(problem);
    EXPECT_FALSE(p.detail.has_value());
    EXPECT_EQ(p.toJson(), problem);
    const auto v = InlineObject::fromJson({{"message", "m"}, {"errors", {{"mobile", {"bad"}}}}});
    EXPECT_EQ(v.errors.value("mobile"), (QList<QString>{"bad"}));
    EXPECT_EQ(failingKey<LessonsAttachments403Response>(Json::object()), "message");
}
