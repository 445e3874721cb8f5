#include "zuvo_api/src/api/account_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<AuthOtpRequest202Response>> OtpApi::authOtpRequest(RequestOtpRequest body) {
    Operation op = publicOperation("POST", QStringLiteral("/v1/auth/otp/request"));
    op.body(std::move(body));
    co_return co_await send<AuthOtpRequest202Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<QList<std::any>>> LogoutApi::authLogout() {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/auth/logout"));
    co_return co_await send<QList<std::any>>(client_, std::move(op),
                                             QStringLiteral("List<Object>"));
}

QCoro::Task<ApiResponse<MeShow200Response>> MeApi::meShow() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me"));
    co_return co_await send<MeShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeShow200Response>> MeApi::meUpdate(ProfileUpdateRequest body) {
    Operation op = protectedOperation("PATCH", QStringLiteral("/v1/me"));
    op.body(std::move(body));
    co_return co_await send<MeShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MePrivacyShow200Response>> PrivacyApi::mePrivacyShow() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/privacy"));
    co_return co_await send<MePrivacyShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MePrivacyShow200Response>>
PrivacyApi::mePrivacyUpdate(MePrivacyUpdateRequest body) {
    Operation op = protectedOperation("PATCH", QStringLiteral("/v1/me/privacy"));
    op.body(std::move(body));
    co_return co_await send<MePrivacyShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<NotificationsIndex200Response>> NotificationApi::notificationsIndex() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/notifications"));
    op.query.always("page", qint64(1));
    co_return co_await send<NotificationsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<NotificationsRead200Response>>
NotificationApi::notificationsRead(NotificationsReadRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/notifications/read"));
    op.body(std::move(body));
    co_return co_await send<NotificationsRead200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeNotificationPreferencesShow200Response>>
NotificationPreferenceApi::meNotificationPreferencesShow() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/me/notification-preferences"));
    co_return co_await send<MeNotificationPreferencesShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeNotificationPreferencesShow200Response>>
NotificationPreferenceApi::meNotificationPreferencesUpdate(
    MeNotificationPreferencesUpdateRequest body) {
    Operation op = protectedOperation("PATCH", QStringLiteral("/v1/me/notification-preferences"));
    op.body(std::move(body));
    co_return co_await send<MeNotificationPreferencesShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<AppVersion200Response>> AppVersionApi::appVersion(Platform platform,
                                                                          QString version) {
    Operation op = publicOperation("GET", QStringLiteral("/v1/app/version"));
    op.query.always("platform", platform).always("version", version);
    co_return co_await send<AppVersion200Response>(client_, std::move(op));
}

} // namespace zuvo::api
