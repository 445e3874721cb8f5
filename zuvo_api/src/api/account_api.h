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

class OtpApi {
public:
    explicit OtpApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/auth/otp/request, never with a token (the service answers 202).
    QCoro::Task<ApiResponse<AuthOtpRequest202Response>> authOtpRequest(RequestOtpRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

class LogoutApi {
public:
    explicit LogoutApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/auth/logout without a body. The answer decodes as "List<Object>": no body gives
    // no data, an empty array an empty list, anything else is a decode failure.
    QCoro::Task<ApiResponse<QList<std::any>>> authLogout();

private:
    std::shared_ptr<HttpClient> client_;
};

class MeApi {
public:
    explicit MeApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me
    QCoro::Task<ApiResponse<MeShow200Response>> meShow();
    // PATCH /v1/me
    QCoro::Task<ApiResponse<MeShow200Response>> meUpdate(ProfileUpdateRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

class PrivacyApi {
public:
    explicit PrivacyApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/me/privacy
    QCoro::Task<ApiResponse<MePrivacyShow200Response>> mePrivacyShow();
    // PATCH /v1/me/privacy
    QCoro::Task<ApiResponse<MePrivacyShow200Response>> mePrivacyUpdate(MePrivacyUpdateRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

class NotificationApi {
public:
    explicit NotificationApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/notifications?page=1: only the first page is ever read.
    QCoro::Task<ApiResponse<NotificationsIndex200Response>> notificationsIndex();
    // POST /v1/notifications/read
    QCoro::Task<ApiResponse<NotificationsRead200Response>>
    notificationsRead(NotificationsReadRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

class NotificationPreferenceApi {
public:
    explicit NotificationPreferenceApi(std::shared_ptr<HttpClient> client)
        : client_(std::move(client)) {}

    // GET /v1/me/notification-preferences
    QCoro::Task<ApiResponse<MeNotificationPreferencesShow200Response>>
    meNotificationPreferencesShow();
    // PATCH /v1/me/notification-preferences; answers every row after the change.
    QCoro::Task<ApiResponse<MeNotificationPreferencesShow200Response>>
    meNotificationPreferencesUpdate(MeNotificationPreferencesUpdateRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

class AppVersionApi {
public:
    explicit AppVersionApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/app/version?platform&version, never with a token.
    QCoro::Task<ApiResponse<AppVersion200Response>> appVersion(Platform platform, QString version);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
