/*
 * Describes what is exchanged for sign-in, tokens, the user's profile, privacy consent and the
 * version check. Each struct ties its C++ fields to wire keys and marks each as required, optional
 * or nullable, and the enumerations carry a table of their wire texts. Where an answer wraps its
 * payload, a DataReply alias names the answer and the payload struct holds the fields. What a
 * request sends and what the service returns are separate types, and the same key may have a
 * different type in each.
 */
#pragma once

// Sign-in, the OAuth token schema, the user and profile update, privacy consent and the
// application-version check. Times are plain text in these records; the repositories parse them.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// ---- Sign-in ---------------------------------------------------------------------------------

struct RequestOtpRequest {
    ZUVO_WIRE_FIELDS(RequestOtpRequest);
    ZUVO_WIRE_REQUIRED(QString, mobile, "mobile");
};

// Both times are whole numbers here, while the token answer below takes the same key "expires_in"
// as text, so the two cannot share one field type.
struct AuthOtpRequest202ResponseData {
    ZUVO_WIRE_FIELDS(AuthOtpRequest202ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, expiresIn, "expires_in");
    // Seconds before another code may be asked for.
    ZUVO_WIRE_REQUIRED(qint64, resendAfter, "resend_after");
};

using AuthOtpRequest202Response =
    DataReply<"AuthOtpRequest202Response", AuthOtpRequest202ResponseData>;

// The C++ name and the wire text are separate: refreshToken stands for "refresh_token". A new
// enumerator needs its own pair in the table below.
enum class OauthTokenRequestGrantTypeEnum { otp, refreshToken };
ZUVO_WIRE_ENUM(OauthTokenRequestGrantTypeEnum, {OauthTokenRequestGrantTypeEnum::otp, "otp"},
               {OauthTokenRequestGrantTypeEnum::refreshToken, "refresh_token"})

enum class OauthTokenRequestPlatformEnum { android, ios, windows, macos };
ZUVO_WIRE_ENUM(OauthTokenRequestPlatformEnum, {OauthTokenRequestPlatformEnum::android, "android"},
               {OauthTokenRequestPlatformEnum::ios, "ios"},
               {OauthTokenRequestPlatformEnum::windows, "windows"},
               {OauthTokenRequestPlatformEnum::macos, "macos"})

// The token endpoint's request schema (the token client writes its bodies itself).
struct OauthTokenRequest {
    ZUVO_WIRE_FIELDS(OauthTokenRequest);
    // Only the grant type and the client are required, whichever grant is chosen. What a
    // particular grant needs besides, such as "refresh_token" for a refresh, is optional here, so
    // the record's field kinds do not enforce it.
    ZUVO_WIRE_REQUIRED(OauthTokenRequestGrantTypeEnum, grantType, "grant_type");
    ZUVO_WIRE_REQUIRED(QString, clientId, "client_id");
    ZUVO_WIRE_OPTIONAL(QString, mobile, "mobile");
    ZUVO_WIRE_OPTIONAL(QString, code, "code");
    ZUVO_WIRE_OPTIONAL(QString, deviceUid, "device_uid");
    ZUVO_WIRE_OPTIONAL(OauthTokenRequestPlatformEnum, platform, "platform");
    ZUVO_WIRE_OPTIONAL(QString, appVersion, "app_version");
    ZUVO_WIRE_OPTIONAL(QString, refreshToken, "refresh_token");
    ZUVO_WIRE_OPTIONAL(QString, scope, "scope");
};

// "expires_in" is text in this schema.
struct OauthToken200Response {
    ZUVO_WIRE_FIELDS(OauthToken200Response);
    // All the fields are optional, so having this record does not prove that a token came. Test
    // accessToken before using it.
    ZUVO_WIRE_OPTIONAL(QString, tokenType, "token_type");
    ZUVO_WIRE_OPTIONAL(QString, expiresIn, "expires_in");
    ZUVO_WIRE_OPTIONAL(QString, accessToken, "access_token");
    ZUVO_WIRE_OPTIONAL(QString, refreshToken, "refresh_token");
};

// Like the token answer, this one is declared without a DataReply, because OAuth puts "error" and
// "error_description" at the top level of the body.
struct OauthToken400Response {
    ZUVO_WIRE_FIELDS(OauthToken400Response);
    ZUVO_WIRE_OPTIONAL(QString, error, "error");
    ZUVO_WIRE_OPTIONAL(QString, errorDescription, "error_description");
};

// ---- The user and the profile ------------------------------------------------------------------

struct UserResource {
    ZUVO_WIRE_FIELDS(UserResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, mobile, "mobile");
    // A user can have no name, email or city, so code that shows a profile needs a fallback for
    // each; the mobile number is required.
    ZUVO_WIRE_NULLABLE(QString, name, "name");
    ZUVO_WIRE_NULLABLE(QString, email, "email");
    ZUVO_WIRE_NULLABLE(qint64, cityId, "city_id");
    ZUVO_WIRE_REQUIRED(QString, tier, "tier");
    // Any text: not the palette enumeration.
    ZUVO_WIRE_REQUIRED(QString, preferredPalette, "preferred_palette");
    ZUVO_WIRE_NULLABLE(QString, memberSince, "member_since");
    ZUVO_WIRE_REQUIRED(QList<QString>, roles, "roles");
    ZUVO_WIRE_REQUIRED(bool, profileCompleted, "profile_completed");
};

using MeShow200Response = DataReply<"MeShow200Response", UserResource>;

// The values a profile update can send. A new palette needs an enumerator and a pair in the table,
// or it can be read from UserResource but not chosen.
enum class Palette { classic, electric, emerald, crimson };
ZUVO_WIRE_ENUM(Palette, {Palette::classic, "classic"}, {Palette::electric, "electric"},
               {Palette::emerald, "emerald"}, {Palette::crimson, "crimson"})

// Only the keys that are set go out; the service leaves the others unchanged.
struct ProfileUpdateRequest {
    ZUVO_WIRE_FIELDS(ProfileUpdateRequest);
    // An unset field means "keep the stored value", not "remove it": leaving cityId unset keeps
    // the user's city.
    ZUVO_WIRE_OPTIONAL(QString, name, "name");
    ZUVO_WIRE_OPTIONAL(QString, email, "email");
    ZUVO_WIRE_OPTIONAL(qint64, cityId, "city_id");
    // The enumeration, whereas UserResource holds the same key as text. A user whose palette reads
    // "neon" can be shown, but that text has no Palette value to send back.
    ZUVO_WIRE_OPTIONAL(Palette, preferredPalette, "preferred_palette");
};

// ---- Privacy -----------------------------------------------------------------------------------

struct MePrivacyShow200ResponseData {
    ZUVO_WIRE_FIELDS(MePrivacyShow200ResponseData);
    ZUVO_WIRE_REQUIRED(bool, analyticsEnabled, "analytics_enabled");
    // A time as text, with no value when the service gives none. Updates carry only the flag
    // below, so the client never sends this time.
    ZUVO_WIRE_NULLABLE(QString, optedOutAt, "opted_out_at");
    ZUVO_WIRE_REQUIRED(QList<Json>, operationalEvents, "operational_events");
};

using MePrivacyShow200Response =
    DataReply<"MePrivacyShow200Response", MePrivacyShow200ResponseData>;

struct MePrivacyUpdateRequest {
    ZUVO_WIRE_FIELDS(MePrivacyUpdateRequest);
    ZUVO_WIRE_REQUIRED(bool, analyticsEnabled, "analytics_enabled");
};

// ---- Application version -----------------------------------------------------------------------

struct AppVersion200ResponseData {
    ZUVO_WIRE_FIELDS(AppVersion200ResponseData);
    // Both versions are text, so "1.10" and "1.9" must be compared part by part: as plain strings
    // "1.10" sorts first.
    ZUVO_WIRE_REQUIRED(QString, latest, "latest");
    ZUVO_WIRE_REQUIRED(QString, minSupported, "min_supported");
    ZUVO_WIRE_NULLABLE(QString, notes, "notes");
    ZUVO_WIRE_NULLABLE(QString, url, "url");
    // Each of these two has three states: true, false and no answer. Folding no answer into false
    // loses the difference.
    ZUVO_WIRE_NULLABLE(bool, updateAvailable, "update_available");
    ZUVO_WIRE_NULLABLE(bool, updateRequired, "update_required");
    // The address, checksum and size of the package are nullable one by one, so having apkUrl does
    // not mean that apkSha256 or apkSize is there too.
    ZUVO_WIRE_NULLABLE(QString, apkUrl, "apk_url");
    ZUVO_WIRE_NULLABLE(QString, apkSha256, "apk_sha256");
    ZUVO_WIRE_NULLABLE(qint64, apkSize, "apk_size");
};

using AppVersion200Response = DataReply<"AppVersion200Response", AppVersion200ResponseData>;

} // namespace zuvo::api
