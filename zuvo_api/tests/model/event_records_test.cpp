/*
 * Parses JSON text, decodes it by record name through deserialize, then checks the decoded fields,
 * the text written back and one refused body.
 */
#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/event_records.h"

#include <gtest/gtest.h>

namespace zuvo::api {
namespace {

TEST(EventRecords, RegistryDecodesTheBatchAndTheEventNameRegistry) {
    const auto batch = deserialize<IngestEventsRequest>(
        Json::parse(R"({"batch":[{"id":"01HF7YAT00","name":"session.started",)"
                    R"("occurred_at":"2024-05-01T10:20:30.000Z"}]})"),
        QStringLiteral("IngestEventsRequest"));
    ASSERT_EQ(batch.batch.size(), 1);
    EXPECT_EQ(batch.batch[0].name, QStringLiteral("session.started"));
    // The batch carries nothing for the session, so the optional stays empty and the dump below
    // must match the input without an added null.
    EXPECT_FALSE(batch.batch[0].sessionId.has_value());
    EXPECT_EQ(batch.toJson().dump(), R"({"batch":[{"id":"01HF7YAT00","name":"session.started",)"
                                     R"("occurred_at":"2024-05-01T10:20:30.000Z"}]})");

    const auto names = deserialize<EventsRegistry200Response>(
        Json::parse(R"({"data":{"events":["a",{"b":1}],"deprecated":["x"],"operational":[]}})"),
        QStringLiteral("EventsRegistry200Response"));
    // Entries of events may differ in kind, here a text and an object, whereas the number in
    // deprecated below is refused.
    EXPECT_EQ(names.data.events.size(), 2);
    EXPECT_EQ(names.data.deprecated, QList<QString>{QStringLiteral("x")});

    EXPECT_THROW(deserialize<EventsRegistry200Response>(
                     Json::parse(R"({"data":{"events":[],"deprecated":[1],"operational":[]}})"),
                     QStringLiteral("EventsRegistry200Response")),
                 WireDecodeError);
}

} // namespace
} // namespace zuvo::api
