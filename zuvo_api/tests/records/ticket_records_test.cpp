// Ticket records: presence rules the support repository relies on, decoded through the
// registry by name, and the categories.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/ticket_records.h"
#include "zuvo_testing/src/record_checks.h"

#include <gtest/gtest.h>

namespace zuvo::api {
namespace {

using zuvo::testing::DecodeCase;
using zuvo::testing::expectDecodes;
using zuvo::testing::Failed;

// The argument supplies the closing and last-reply keys without outer commas. It must hold at
// least one key, as an empty string would leave two commas in a row.
std::string summary(const std::string& closedAndLast) {
    return R"({"number":"TK-1","subject":"s","category":"anything","category_label":"c",)"
           R"("status":"whatever","status_label":"w",)" +
           closedAndLast + R"(,"created_at":"2025-01-01"})";
}

TEST(TicketRecordsTest, PresenceRules) {
    // The first attachment is complete and the second lacks "mime", so the expected error proves
    // that the check goes beyond the first element.
    const std::string chip = R"({"id":1,"name":"a","size_bytes":1,"mime":"m"})";
    const std::string message = R"({"id":1,"sender_role":"user","sender_label":"u","body":"b",)"
                                R"("created_at":"x","attachments":[)" +
                                chip + R"(,{"id":2,"name":"b","size_bytes":2}]})";
    // The two times follow different rules: "closed_at" may be null but must be present, while
    // "last_reply_at" may not be null. The index reply's meta is decoded by a record named after
    // lesson questions, so that name appears in the error.
    const QList<DecodeCase> cases{
        {"TicketSummaryResource", summary(R"("last_reply_at":"x","closed_at":null)"), std::nullopt},
        {"TicketSummaryResource", summary(R"("last_reply_at":"x")"),
         Failed{"TicketSummaryResource", "closed_at"}},
        {"TicketSummaryResource", summary(R"("last_reply_at":null,"closed_at":null)"),
         Failed{"TicketSummaryResource", "last_reply_at"}},
        {"TicketsMessagesStore201ResponseData", message, Failed{"TicketAttachmentChip", "mime"}},
        {"TicketAttachmentChip", R"({"id":"1","name":"a","size_bytes":1,"mime":"m"})",
         Failed{"TicketAttachmentChip", "id"}},
        {"TicketsIndex200Response", R"({"data":[],"meta":{"current_page":1,"last_page":1}})",
         Failed{"LessonsQuestionsIndex200ResponseMeta", "total"}},
        {"TicketsClose200Response",
         R"({"data":)" + summary(R"("last_reply_at":"x","closed_at":null)") + "}", std::nullopt},
    };
    expectDecodes(cases);

    const auto s = TicketSummaryResource::fromJson(
        Json::parse(summary(R"("last_reply_at":"x","closed_at":null)")));
    // The category stays plain text, so a value outside TicketCategory does not break the decode.
    EXPECT_EQ(s.category, QStringLiteral("anything"));
    EXPECT_TRUE(s.toJson().at("closed_at").is_null());
    // 2048.7 bytes becomes 2048.
    EXPECT_EQ(TicketAttachmentChip::fromJson(
                  Json::parse(R"({"id":1,"name":"a","size_bytes":2048.7,"mime":"m"})"))
                  .sizeBytes,
              2048);
}

TEST(TicketRecordsTest, CategoriesKeepTheirWireValuesAndPrintWithTheirName) {
    EXPECT_EQ(wire::wireValue(TicketCategory::technical), QStringLiteral("technical"));
    EXPECT_EQ(wire::wireValue(TicketCategory::other), QStringLiteral("other"));
    // For this enum toString gives the type name as well, so it does not match the wire text
    // "other"; wireValue gives the form that goes into a request.
    EXPECT_EQ(toString(TicketCategory::other), QStringLiteral("TicketCategory.other"));
    // Enums can also be decoded by name, from a bare JSON string instead of an object.
    EXPECT_EQ(deserialize<TicketCategory>(Json("course"), QStringLiteral("TicketCategory")),
              TicketCategory::course);
}

} // namespace
} // namespace zuvo::api
