/*
 * Checks sign-in, profile, privacy, version and notification records from both sides: which
 * replies are accepted or refused, and what requests write. Builders return a valid body with
 * chosen keys changed or removed. Refusals are looked up by record name through failureOf, while
 * accepted replies and requests use the records' own fromJson and toJson.
 */
#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/account_records.h"
#include "zuvo_api/src/model/notification_records.h"
#include "zuvo_testing/src/record_checks.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

using zuvo::testing::Failed;
using zuvo::testing::failureOf;

Json parse(const char* text) {
    return Json::parse(text);
}

// Lays the changes over a valid body. update replaces whole top-level values and adds keys that
// are not there, so the default "{}" leaves the body as it is. The version and notification
// builders work the same way.
Json user(const char* changes = "{}") {
    Json u = parse(R"({"id":42,"mobile":"0912","name":null,"email":null,"city_id":null,
        "tier":"free","preferred_palette":"classic","member_since":null,"roles":[],
        "profile_completed":false})");
    u.update(parse(changes));
    return u;
}

// Nullable keys are present as null because a missing one is refused, as the case without
// update_required shows.
Json version(const char* changes = "{}") {
    Json v = parse(R"({"latest":"1","min_supported":"1","notes":null,"url":null,
        "update_available":null,"update_required":null,"apk_url":null,"apk_sha256":null,
        "apk_size":null})");
    v.update(parse(changes));
    return v;
}

Json notification(const char* changes = "{}") {
    Json n = parse(R"({"id":"n1","data":{"title":"t"},"read_at":null,"created_at":null})");
    n.update(parse(changes));
    return n;
}

// Takes the object by value, so the caller's body stays whole. This gives a missing key, whereas
// the changes passed to the builders can set null but cannot remove anything.
Json without(Json object, const char* key) {
    object.erase(key);
    return object;
}

} // namespace

TEST(AccountRecords, RefusedRepliesNameTheRecordAndKey) {
    struct Case {
        const char* type;
        Json json;
        // Differs from type when the failure lies in a nested record, as in the first case, where
        // data lacks resend_after.
        const char* record;
        const char* key;
    };
    // The cases cover missing keys, null where a value is needed, wrong kinds and unknown labels.
    // A number does not pass for text, so expires_in of 3600 and id of 7 are refused. Labels match
    // by case, so OTP fails where otp is accepted.
    const Case cases[] = {
        {"AuthOtpRequest202Response", parse(R"({"data":{"expires_in":120}})"),
         "AuthOtpRequest202ResponseData", "resend_after"},
        {"AuthOtpRequest202Response", parse("{}"), "AuthOtpRequest202Response", "data"},
        {"OauthTokenRequest", parse(R"({"grant_type":"OTP","client_id":"c"})"), "OauthTokenRequest",
         "grant_type"},
        {"OauthTokenRequest", parse(R"({"grant_type":"otp"})"), "OauthTokenRequest", "client_id"},
        {"OauthTokenRequest", parse(R"({"grant_type":"otp","client_id":null})"),
         "OauthTokenRequest", "client_id"},
        {"OauthToken200Response", parse(R"({"expires_in":3600})"), "OauthToken200Response",
         "expires_in"},
        {"UserResource", without(user(), "member_since"), "UserResource", "member_since"},
        {"UserResource", user(R"({"roles":[1]})"), "UserResource", "roles"},
        {"ProfileUpdateRequest", parse(R"({"preferred_palette":"neon"})"), "ProfileUpdateRequest",
         "preferred_palette"},
        {"MePrivacyShow200ResponseData",
         parse(R"({"analytics_enabled":true,"opted_out_at":null,"operational_events":[null]})"),
         "MePrivacyShow200ResponseData", "operational_events"},
        {"AppVersion200ResponseData", without(version(), "update_required"),
         "AppVersion200ResponseData", "update_required"},
        {"AppVersion200ResponseData", version(R"({"update_available":"true"})"),
         "AppVersion200ResponseData", "update_available"},
        {"NotificationResource", notification(R"({"data":null})"), "NotificationResource", "data"},
        {"NotificationResource", without(notification(), "read_at"), "NotificationResource",
         "read_at"},
        {"NotificationResource", notification(R"({"id":7})"), "NotificationResource", "id"},
        {"MeNotificationPreferencesUpdateRequestPreferencesInner",
         parse(R"({"category":"Learning"})"),
         "MeNotificationPreferencesUpdateRequestPreferencesInner", "category"},
    };
    for (const auto& c : cases) {
        // If failureOf returns no failure, an empty Failed takes its place, so both comparisons
        // fail with the case printed and the loop goes on.
        const auto [record, key] = failureOf(c.type, c.json).value_or(Failed());
        EXPECT_EQ(record, QString::fromLatin1(c.record)) << c.type << " " << c.json.dump();
        EXPECT_EQ(key, QString::fromLatin1(c.key)) << c.type << " " << c.json.dump();
    }
}

TEST(AccountRecords, AcceptedRepliesKeepWhatArrived) {
    const auto otp = AuthOtpRequest202Response::fromJson(
        parse(R"({"data":{"expires_in":120,"resend_after":59.7}})"));
    // An integer field cuts the fraction, so 59.7 becomes 59 and is not rounded to 60.
    EXPECT_EQ(otp.data.resendAfter, 59);

    const auto grant = OauthTokenRequest::fromJson(
        parse(R"({"grant_type":"refresh_token","client_id":"c","code":null})"));
    EXPECT_EQ(grant.grantType, OauthTokenRequestGrantTypeEnum::refreshToken);
    EXPECT_FALSE(grant.code.has_value());
    EXPECT_EQ(OauthToken200Response::fromJson(parse(R"({"expires_in":"3600"})")).expiresIn,
              QStringLiteral("3600"));
    // Both fields are optional, so even an empty object is a valid error reply.
    const auto oauthError = OauthToken400Response::fromJson(Json::object());
    EXPECT_FALSE(oauthError.error || oauthError.errorDescription);

    const auto u = UserResource::fromJson(user(R"({"id":7.0,"preferred_palette":"neon"})"));
    EXPECT_EQ(u.id, 7);
    // The reply keeps the palette as plain text, while ProfileUpdateRequest refuses neon under the
    // same key. A palette that this client does not know therefore does not cost it the whole
    // user.
    EXPECT_EQ(u.preferredPalette, QStringLiteral("neon"));
    EXPECT_FALSE(u.memberSince.has_value());

    const auto privacy = MePrivacyShow200ResponseData::fromJson(parse(
        R"({"analytics_enabled":true,"opted_out_at":null,"operational_events":["a",1,{"k":2}]})"));
    // Elements may be a text, a number or an object, but a null element is refused in the test
    // above.
    ASSERT_EQ(privacy.operationalEvents.size(), 3);
    EXPECT_EQ(privacy.operationalEvents[2], parse(R"({"k":2})"));

    EXPECT_NO_THROW(AppVersion200ResponseData::fromJson(version()));
    // The payload need not be an object: text, numbers and arrays are kept as they are, though
    // null is refused.
    for (const char* data : {R"("text")", "5", "[1,2]"}) {
        const auto n = NotificationResource::fromJson(
            notification((std::string(R"({"data":)") + data + "}").c_str()));
        EXPECT_EQ(n.data, parse(data));
    }
    const auto row = NotificationPreferenceRow::fromJson(parse(
        R"({"category":"promo","label":"l","push":true,"email":false,"sms":false,"optional":true})"));
    EXPECT_EQ(row.category, QStringLiteral("promo"));
}

TEST(AccountRecords, RequestBodiesCarryOnlyWhatIsSet) {
    struct Case {
        Json encoded;
        const char* expected;
    };
    using Inner = MeNotificationPreferencesUpdateRequestPreferencesInner;
    using Category = MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum;
    // Text is written as given: the spaces and Persian digits of the mobile number are not
    // normalised by toJson. False counts as set, so push and analytics_enabled are written, while
    // unset fields leave no key and an empty request becomes {}.
    const Case cases[] = {
        {RequestOtpRequest{.mobile = QStringLiteral(" ۰۹۱۲ 123")}.toJson(),
         R"({"mobile":" ۰۹۱۲ 123"})"},
        {OauthTokenRequest{.grantType = OauthTokenRequestGrantTypeEnum::otp,
                           .clientId = QStringLiteral("c")}
             .toJson(),
         R"({"grant_type":"otp","client_id":"c"})"},
        {ProfileUpdateRequest{.cityId = 12}.toJson(), R"({"city_id":12})"},
        {ProfileUpdateRequest{}.toJson(), "{}"},
        {ProfileUpdateRequest{.preferredPalette = Palette::emerald}.toJson(),
         R"({"preferred_palette":"emerald"})"},
        {MePrivacyUpdateRequest{.analyticsEnabled = false}.toJson(),
         R"({"analytics_enabled":false})"},
        {NotificationsReadRequest{}.toJson(), "{}"},
        {NotificationsReadRequest{.ids = QList<QString>{QStringLiteral("a"), QStringLiteral("b")}}
             .toJson(),
         R"({"ids":["a","b"]})"},
        {Inner{.category = Category::learning, .push = false}.toJson(),
         R"({"category":"learning","push":false})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.encoded, parse(c.expected)) << c.encoded.dump();
    }
    // Nullable keys of a reply go back out as null.
    EXPECT_EQ(UserResource::fromJson(user()).toJson(), user());
}
