/*
 * Describes the account endpoints as compile-time constants, grouped into one ServiceApi type per
 * area. Each constant ties a method, a path and an access rule to the type its answer decodes to
 * and, where there is one, the type of its input. Each group also gathers its constants in an
 * `all` array, so they can be walked without knowing the separate types.
 */
#pragma once

// The account side of the service: the one-time code, sign-out, the profile, privacy consent,
// notifications and their preferences, and the application-version check.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/account_records.h"
#include "zuvo_api/src/model/notification_records.h"
#include "zuvo_api/src/model/shared_records.h"

#include <any>

namespace zuvo::api {

struct OtpApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // Never with a token (the service answers 202).
    static constexpr Endpoint<AuthOtpRequest202Response, Path<>, RequestOtpRequest> authOtpRequest{
        "POST", "/v1/auth/otp/request", Access::open};
    // The elements take the common type EndpointInfo, which lets endpoints with different answer
    // and input types share an array. The list is kept by hand: a new endpoint must be added here
    // and declared above it.
    static constexpr EndpointInfo all[]{authOtpRequest};
};

struct LogoutApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // The answer decodes as "List<Object>": no body gives
    // no data, an empty array an empty list, anything else is a decode failure.
    static constexpr Endpoint<QList<std::any>> authLogout{"POST", "/v1/auth/logout", Access::bearer,
                                                          "List<Object>"};
    static constexpr EndpointInfo all[]{authLogout};
};

struct MeApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeShow200Response> meShow{"GET", "/v1/me", Access::bearer};
    // Answers with the same record type as meShow, so a caller can handle the profile after a
    // change just as it does after a read.
    static constexpr Endpoint<MeShow200Response, Path<>, ProfileUpdateRequest> meUpdate{
        "PATCH", "/v1/me", Access::bearer};
    static constexpr EndpointInfo all[]{meShow, meUpdate};
};

struct PrivacyApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MePrivacyShow200Response> mePrivacyShow{"GET", "/v1/me/privacy",
                                                                      Access::bearer};
    // Shares its path and answer type with mePrivacyShow; the HTTP method and the request record
    // set them apart.
    static constexpr Endpoint<MePrivacyShow200Response, Path<>, MePrivacyUpdateRequest>
        mePrivacyUpdate{"PATCH", "/v1/me/privacy", Access::bearer};
    static constexpr EndpointInfo all[]{mePrivacyShow, mePrivacyUpdate};
};

struct NotificationApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // The input type is QueryBuilder, not a request record as in notificationsRead, because this
    // GET takes its parameters in the query.
    static constexpr Endpoint<NotificationsIndex200Response, Path<>, QueryBuilder>
        notificationsIndex{"GET", "/v1/notifications", Access::bearer};
    static constexpr Endpoint<NotificationsRead200Response, Path<>, NotificationsReadRequest>
        notificationsRead{"POST", "/v1/notifications/read", Access::bearer};
    static constexpr EndpointInfo all[]{notificationsIndex, notificationsRead};
};

struct NotificationPreferenceApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<MeNotificationPreferencesShow200Response>
        meNotificationPreferencesShow{"GET", "/v1/me/notification-preferences", Access::bearer};
    // Answers every row after the change.
    static constexpr Endpoint<MeNotificationPreferencesShow200Response, Path<>,
                              MeNotificationPreferencesUpdateRequest>
        meNotificationPreferencesUpdate{"PATCH", "/v1/me/notification-preferences", Access::bearer};
    static constexpr EndpointInfo all[]{meNotificationPreferencesShow,
                                        meNotificationPreferencesUpdate};
};

struct AppVersionApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // Open access, so the version can be checked before anyone has signed in.
    static constexpr Endpoint<AppVersion200Response, Path<>, QueryBuilder> appVersion{
        "GET", "/v1/app/version", Access::open};
    static constexpr EndpointInfo all[]{appVersion};

    // Static, so the query can be built without a service object. The names "platform" and
    // "version" are the ones AppVersionApi::appVersion sends, and the two places must stay in
    // step.
    static QueryBuilder appVersionQuery(Platform platform, QString version) {
        return QueryBuilder().always("platform", platform).always("version", version);
    }
};

} // namespace zuvo::api
