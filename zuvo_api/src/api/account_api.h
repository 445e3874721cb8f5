#pragma once

// The account side of the service: the one-time code, sign-out, the profile, privacy consent,
// notifications and their preferences, and the application-version check.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/account_records.h"
#include "zuvo_api/src/model/notification_records.h"
#include "zuvo_api/src/model/shared_records.h"

#include <any>
#include <memory>

namespace zuvo::api {

// What each call of OtpApi sends.
struct OtpEndpoints {
    static constexpr Endpoint<AuthOtpRequest202Response> authOtpRequest{
        "POST", "/v1/auth/otp/request", Access::open};
    static constexpr EndpointInfo all[]{authOtpRequest};
};

class OtpApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // Never with a token (the service answers 202).
    PendingAnswer<AuthOtpRequest202Response> authOtpRequest(RequestOtpRequest body) const {
        return call(OtpEndpoints::authOtpRequest, {}, std::move(body));
    }
};

// What each call of LogoutApi sends.
struct LogoutEndpoints {
    static constexpr Endpoint<QList<std::any>> authLogout{"POST", "/v1/auth/logout", Access::bearer,
                                                          "List<Object>"};
    static constexpr EndpointInfo all[]{authLogout};
};

class LogoutApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // Without a body. The answer decodes as "List<Object>": no body gives
    // no data, an empty array an empty list, anything else is a decode failure.
    PendingAnswer<QList<std::any>> authLogout() const { return call(LogoutEndpoints::authLogout); }
};

// What each call of MeApi sends.
struct MeEndpoints {
    static constexpr Endpoint<MeShow200Response> meShow{"GET", "/v1/me", Access::bearer};
    static constexpr Endpoint<MeShow200Response> meUpdate{"PATCH", "/v1/me", Access::bearer};
    static constexpr EndpointInfo all[]{meShow, meUpdate};
};

class MeApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MeShow200Response> meShow() const { return call(MeEndpoints::meShow); }
    PendingAnswer<MeShow200Response> meUpdate(ProfileUpdateRequest body) const {
        return call(MeEndpoints::meUpdate, {}, std::move(body));
    }
};

// What each call of PrivacyApi sends.
struct PrivacyEndpoints {
    static constexpr Endpoint<MePrivacyShow200Response> mePrivacyShow{"GET", "/v1/me/privacy",
                                                                      Access::bearer};
    static constexpr Endpoint<MePrivacyShow200Response> mePrivacyUpdate{"PATCH", "/v1/me/privacy",
                                                                        Access::bearer};
    static constexpr EndpointInfo all[]{mePrivacyShow, mePrivacyUpdate};
};

class PrivacyApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MePrivacyShow200Response> mePrivacyShow() const {
        return call(PrivacyEndpoints::mePrivacyShow);
    }
    PendingAnswer<MePrivacyShow200Response> mePrivacyUpdate(MePrivacyUpdateRequest body) const {
        return call(PrivacyEndpoints::mePrivacyUpdate, {}, std::move(body));
    }
};

// What each call of NotificationApi sends.
struct NotificationEndpoints {
    static constexpr Endpoint<NotificationsIndex200Response> notificationsIndex{
        "GET", "/v1/notifications", Access::bearer};
    static constexpr Endpoint<NotificationsRead200Response> notificationsRead{
        "POST", "/v1/notifications/read", Access::bearer};
    static constexpr EndpointInfo all[]{notificationsIndex, notificationsRead};
};

class NotificationApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // Only the first page is ever read.
    PendingAnswer<NotificationsIndex200Response> notificationsIndex() const {
        return call(NotificationEndpoints::notificationsIndex, {},
                    QueryBuilder().always("page", qint64(1)));
    }
    PendingAnswer<NotificationsRead200Response>
    notificationsRead(NotificationsReadRequest body) const {
        return call(NotificationEndpoints::notificationsRead, {}, std::move(body));
    }
};

// What each call of NotificationPreferenceApi sends.
struct NotificationPreferenceEndpoints {
    static constexpr Endpoint<MeNotificationPreferencesShow200Response>
        meNotificationPreferencesShow{"GET", "/v1/me/notification-preferences", Access::bearer};
    static constexpr Endpoint<MeNotificationPreferencesShow200Response>
        meNotificationPreferencesUpdate{"PATCH", "/v1/me/notification-preferences", Access::bearer};
    static constexpr EndpointInfo all[]{meNotificationPreferencesShow,
                                        meNotificationPreferencesUpdate};
};

class NotificationPreferenceApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<MeNotificationPreferencesShow200Response> meNotificationPreferencesShow() const {
        return call(NotificationPreferenceEndpoints::meNotificationPreferencesShow);
    }
    // Answers every row after the change.
    PendingAnswer<MeNotificationPreferencesShow200Response>
    meNotificationPreferencesUpdate(MeNotificationPreferencesUpdateRequest body) const {
        return call(NotificationPreferenceEndpoints::meNotificationPreferencesUpdate, {},
                    std::move(body));
    }
};

// What each call of AppVersionApi sends.
struct AppVersionEndpoints {
    static constexpr Endpoint<AppVersion200Response> appVersion{"GET", "/v1/app/version",
                                                                Access::open};
    static constexpr EndpointInfo all[]{appVersion};
};

class AppVersionApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // Never with a token.
    PendingAnswer<AppVersion200Response> appVersion(Platform platform, QString version) const {
        return call(AppVersionEndpoints::appVersion, {},
                    QueryBuilder().always("platform", platform).always("version", version));
    }
};

} // namespace zuvo::api
