#pragma once

// Sign-in, the OAuth token schema, the user and profile update, privacy consent and the
// application-version check. Times are plain text in these records; the repositories parse them.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// ---- Sign-in ---------------------------------------------------------------------------------

struct RequestOtpRequest {
    QString mobile{};

    ZUVO_WIRE_RECORD(RequestOtpRequest, w::required("mobile", &RequestOtpRequest::mobile))
};

struct AuthOtpRequest202ResponseData {
    qint64 expiresIn = 0;
    // Seconds before another code may be asked for.
    qint64 resendAfter = 0;

    ZUVO_WIRE_RECORD(AuthOtpRequest202ResponseData,
                     w::required("expires_in", &AuthOtpRequest202ResponseData::expiresIn),
                     w::required("resend_after", &AuthOtpRequest202ResponseData::resendAfter))
};

using AuthOtpRequest202Response =
    DataReply<"AuthOtpRequest202Response", AuthOtpRequest202ResponseData>;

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
    OauthTokenRequestGrantTypeEnum grantType{};
    QString clientId{};
    std::optional<QString> mobile{};
    std::optional<QString> code{};
    std::optional<QString> deviceUid{};
    std::optional<OauthTokenRequestPlatformEnum> platform{};
    std::optional<QString> appVersion{};
    std::optional<QString> refreshToken{};
    std::optional<QString> scope{};

    ZUVO_WIRE_RECORD(OauthTokenRequest, w::required("grant_type", &OauthTokenRequest::grantType),
                     w::required("client_id", &OauthTokenRequest::clientId),
                     w::optional("mobile", &OauthTokenRequest::mobile),
                     w::optional("code", &OauthTokenRequest::code),
                     w::optional("device_uid", &OauthTokenRequest::deviceUid),
                     w::optional("platform", &OauthTokenRequest::platform),
                     w::optional("app_version", &OauthTokenRequest::appVersion),
                     w::optional("refresh_token", &OauthTokenRequest::refreshToken),
                     w::optional("scope", &OauthTokenRequest::scope))
};

// "expires_in" is text in this schema.
struct OauthToken200Response {
    std::optional<QString> tokenType{};
    std::optional<QString> expiresIn{};
    std::optional<QString> accessToken{};
    std::optional<QString> refreshToken{};

    ZUVO_WIRE_RECORD(OauthToken200Response,
                     w::optional("token_type", &OauthToken200Response::tokenType),
                     w::optional("expires_in", &OauthToken200Response::expiresIn),
                     w::optional("access_token", &OauthToken200Response::accessToken),
                     w::optional("refresh_token", &OauthToken200Response::refreshToken))
};

struct OauthToken400Response {
    std::optional<QString> error{};
    std::optional<QString> errorDescription{};

    ZUVO_WIRE_RECORD(OauthToken400Response, w::optional("error", &OauthToken400Response::error),
                     w::optional("error_description", &OauthToken400Response::errorDescription))
};

// ---- The user and the profile ------------------------------------------------------------------

struct UserResource {
    qint64 id = 0;
    QString mobile{};
    std::optional<QString> name{};
    std::optional<QString> email{};
    std::optional<qint64> cityId{};
    QString tier{};
    // Any text: not the palette enumeration.
    QString preferredPalette{};
    std::optional<QString> memberSince{};
    QList<QString> roles{};
    bool profileCompleted = false;

    ZUVO_WIRE_RECORD(UserResource, w::required("id", &UserResource::id),
                     w::required("mobile", &UserResource::mobile),
                     w::nullable("name", &UserResource::name),
                     w::nullable("email", &UserResource::email),
                     w::nullable("city_id", &UserResource::cityId),
                     w::required("tier", &UserResource::tier),
                     w::required("preferred_palette", &UserResource::preferredPalette),
                     w::nullable("member_since", &UserResource::memberSince),
                     w::required("roles", &UserResource::roles),
                     w::required("profile_completed", &UserResource::profileCompleted))
};

using MeShow200Response = DataReply<"MeShow200Response", UserResource>;

enum class Palette { classic, electric, emerald, crimson };
ZUVO_WIRE_ENUM(Palette, {Palette::classic, "classic"}, {Palette::electric, "electric"},
               {Palette::emerald, "emerald"}, {Palette::crimson, "crimson"})

// Only the keys that are set go out; the service leaves the others unchanged.
struct ProfileUpdateRequest {
    std::optional<QString> name{};
    std::optional<QString> email{};
    std::optional<qint64> cityId{};
    std::optional<Palette> preferredPalette{};

    ZUVO_WIRE_RECORD(ProfileUpdateRequest, w::optional("name", &ProfileUpdateRequest::name),
                     w::optional("email", &ProfileUpdateRequest::email),
                     w::optional("city_id", &ProfileUpdateRequest::cityId),
                     w::optional("preferred_palette", &ProfileUpdateRequest::preferredPalette))
};

// ---- Privacy -----------------------------------------------------------------------------------

struct MePrivacyShow200ResponseData {
    bool analyticsEnabled = false;
    std::optional<QString> optedOutAt{};
    QList<Json> operationalEvents{};

    ZUVO_WIRE_RECORD(MePrivacyShow200ResponseData,
                     w::required("analytics_enabled",
                                 &MePrivacyShow200ResponseData::analyticsEnabled),
                     w::nullable("opted_out_at", &MePrivacyShow200ResponseData::optedOutAt),
                     w::required("operational_events",
                                 &MePrivacyShow200ResponseData::operationalEvents))
};

using MePrivacyShow200Response =
    DataReply<"MePrivacyShow200Response", MePrivacyShow200ResponseData>;

struct MePrivacyUpdateRequest {
    bool analyticsEnabled = false;

    ZUVO_WIRE_RECORD(MePrivacyUpdateRequest,
                     w::required("analytics_enabled", &MePrivacyUpdateRequest::analyticsEnabled))
};

// ---- Application version -----------------------------------------------------------------------

struct AppVersion200ResponseData {
    QString latest{};
    QString minSupported{};
    std::optional<QString> notes{};
    std::optional<QString> url{};
    std::optional<bool> updateAvailable{};
    std::optional<bool> updateRequired{};
    std::optional<QString> apkUrl{};
    std::optional<QString> apkSha256{};
    std::optional<qint64> apkSize{};

    ZUVO_WIRE_RECORD(AppVersion200ResponseData,
                     w::required("latest", &AppVersion200ResponseData::latest),
                     w::required("min_supported", &AppVersion200ResponseData::minSupported),
                     w::nullable("notes", &AppVersion200ResponseData::notes),
                     w::nullable("url", &AppVersion200ResponseData::url),
                     w::nullable("update_available", &AppVersion200ResponseData::updateAvailable),
                     w::nullable("update_required", &AppVersion200ResponseData::updateRequired),
                     w::nullable("apk_url", &AppVersion200ResponseData::apkUrl),
                     w::nullable("apk_sha256", &AppVersion200ResponseData::apkSha256),
                     w::nullable("apk_size", &AppVersion200ResponseData::apkSize))
};

using AppVersion200Response = DataReply<"AppVersion200Response", AppVersion200ResponseData>;

} // namespace zuvo::api
