// The contact repositories against the local test service: the contact details and the
// contact form, with the records' presence rules they rely on.

#include "zuvo_data/src/contact/api_contact_repositories.h"

#include "zuvo_api/src/deserialize.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

using core::UnknownFailure;
using testing::Answer;

class ContactRepositoriesTest : public zuvo::testing::SignedInServiceTest {
protected:
    // Both repositories are built from one client obtained once the base fixture is ready. The
    // pointers are empty until this body runs, so anything that uses them has to come after it.
    ContactRepositoriesTest() {
        auto client = apiClient();
        details_ = std::make_unique<ApiContactRepository>(api::ContactApi(client));
        messages_ = std::make_unique<ApiContactMessageRepository>(api::ContactMessageApi(client));
    }

    std::unique_ptr<ApiContactRepository> details_;
    std::unique_ptr<ApiContactMessageRepository> messages_;
};

TEST_F(ContactRepositoriesTest, DetailsKeepEverySocialLinkInOrder) {
    const auto r = run(details_->details());
    // The streamed text is evaluated only when the assertion fails, so failure() is not
    // dereferenced on a successful result.
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    // Public, even while signed in.
    EXPECT_FALSE(only("GET", "/api/v1/settings/contact").header("authorization").has_value());
    const auto& d = r.value();
    EXPECT_EQ(d.address, QStringLiteral("تهران، خیابان آزادی، پلاک ۱۲"));
    EXPECT_EQ(d.phone, QStringLiteral("021-12345678"));
    EXPECT_EQ(d.email, QStringLiteral("hello@example.test"));
    EXPECT_EQ(d.workingHours, QStringLiteral("شنبه تا چهارشنبه ۹ تا ۱۷"));
    EXPECT_EQ(d.mapUrl, QStringLiteral("https://maps.example.test/zuvo"));
    // Checked before indexing, and also the proof that nothing was merged: a map by key would
    // leave two links instead of three.
    ASSERT_EQ(d.socials.size(), 3);
    // Two links share a key; both stay.
    EXPECT_EQ(d.socials[0].key, QStringLiteral("instagram"));
    EXPECT_EQ(d.socials[1].key, QStringLiteral("telegram"));
    EXPECT_EQ(d.socials[2].key, QStringLiteral("instagram"));
    // Differs from the first link only in what follows the shared key, so this confirms that the
    // later entry kept its own address.
    EXPECT_EQ(d.socials[2].url, QStringLiteral("https://instagram.example.test/zuvo.learn"));
    EXPECT_EQ(d.socials[1].label, QStringLiteral("تلگرام"));
    EXPECT_EQ(d.socials[1].color, QStringLiteral("#229ED9"));
    EXPECT_EQ(d.socials[1].glyph, QStringLiteral("TG"));
}

TEST_F(ContactRepositoriesTest, DetailsWithNullsAndNoSocials) {
    // Null is allowed for the working hours and the map address, and an empty list of links is a
    // valid answer, not an error.
    service().script("GET", "/api/v1/settings/contact",
                     Answer::json(200, R"({"data":{"address":"a","phone":"p","email":"e",
                         "working_hours":null,"map_url":null,"socials":[]}})"));
    const auto r = run(details_->details());
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    EXPECT_FALSE(r.value().workingHours.has_value());
    EXPECT_FALSE(r.value().mapUrl.has_value());
    EXPECT_TRUE(r.value().socials.isEmpty());
}

TEST_F(ContactRepositoriesTest, OneBrokenSocialLinkFailsTheWholeDetails) {
    // The first link lacks "url" and the second lacks "glyph". Either gap has to fail the whole
    // reply; the broken link is not skipped to return the rest.
    for (const char* link : {R"({"key":"k","label":"l","color":"c","glyph":"g"})",
                             R"({"key":"k","label":"l","url":"u","color":"c"})"}) {
        service().script("GET", "/api/v1/settings/contact",
                         Answer::json(200, QByteArray(R"({"data":{"address":"a","phone":"p",
                             "email":"e","working_hours":null,"map_url":null,"socials":[)") +
                                               link + "]}}"));
        const auto r = run(details_->details());
        ASSERT_FALSE(r.isOk()) << link;
        EXPECT_TRUE(r.failure()->is<UnknownFailure>());
    }
}

TEST_F(ContactRepositoriesTest, SubmitSendsTheFourTextsInKeyOrderWithTheToken) {
    // The arguments run body, name, phone, subject, which is not the order of the keys in the
    // request. All four are texts, so the compiler would not notice a swap; the distinct values
    // here would reveal it.
    const auto r = run(messages_->submit(QStringLiteral("متن پیام"), QStringLiteral("مریم"),
                                         QStringLiteral("0912"), QStringLiteral("همکاری")));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    EXPECT_EQ(r.value().message, QStringLiteral("پیام شما دریافت شد."));
    EXPECT_EQ(r.value().ticketNumber, QStringLiteral("TK-2001"));
    const auto sent = only("POST", "/api/v1/contact");
    EXPECT_EQ(sent.body, QStringLiteral(R"({"name":"مریم","phone":"0912","subject":"همکاری",)"
                                        R"("body":"متن پیام"})")
                             .toUtf8());
    EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer T1"));
    EXPECT_TRUE(sent.header("idempotency-key").has_value());

    // Empty texts go out as they are; no ticket number is none.
    service().script("POST", "/api/v1/contact",
                     Answer::json(201, R"({"data":{"ticket_number":null,"message":"ok"}})"));
    // Default-constructed strings must be sent as "" and not as null, and the repository does not
    // reject them itself.
    const auto empty = run(messages_->submit({}, {}, {}, {}));
    ASSERT_TRUE(empty.isOk()) << empty.failure()->toString().toStdString();
    EXPECT_FALSE(empty.value().ticketNumber.has_value());
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/contact").last().body,
              R"({"name":"","phone":"","subject":"","body":""})");

    // The key itself is required.
    service().script("POST", "/api/v1/contact", Answer::json(201, R"({"data":{"message":"ok"}})"));
    // A null ticket number decodes to an empty optional, as just shown, while a reply without the
    // key is refused as an unknown failure.
    const auto keyless = run(messages_->submit({}, {}, {}, {}));
    ASSERT_FALSE(keyless.isOk());
    EXPECT_TRUE(keyless.failure()->is<UnknownFailure>());
}

// Works on the records alone, so it needs neither the service nor a signed-in client.
TEST(ContactRecordsTest, NullableKeysEncodeAsNull) {
    const auto data = api::deserialize<api::SettingsContact200ResponseData>(
        api::Json::parse(R"({"address":"a","phone":"p","email":"e","working_hours":null,
            "map_url":null,"socials":[]})"),
        QStringLiteral("SettingsContact200ResponseData"));
    // Completes a round trip: the two nulls decoded above must be written out again as null.
    // Dropping such keys would produce a body that a reader requiring them refuses.
    EXPECT_EQ(api::wire::encodeFields(data).dump(),
              R"({"address":"a","phone":"p","email":"e","working_hours":null,"map_url":null,)"
              R"("socials":[]})");
    // Only the message is named, so the ticket number keeps its default, which has to encode as an
    // explicit null.
    EXPECT_EQ(
        api::wire::encodeFields(api::ContactStore201ResponseData{.message = QStringLiteral("m")})
            .dump(),
        R"({"ticket_number":null,"message":"m"})");
}

} // namespace
} // namespace zuvo::data
