#include "zuvo_api/src/api/account_api.h"

namespace zuvo::api {

namespace {

Operation call(QByteArray method, QString path, bool secure) {
    Operation op;
    op.method = std::move(method);
    op.path = std::move(path);
    op.secure = secure;
    return op;
}

constexpr bool bearer = true;
constexpr bool publicCall = false;

} // namespace

QCoro::Task<ApiResponse<AuthOtpRequest202Response>> OtpApi::authOtpRequest(RequestOtpRequest body) {
    Operation op = call("POST", QStringLiteral("/v1/auth/otp/request"), publicCall);
    op.body(std::move(body));
    co_return co_await send<AuthOtpRequest202Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<QList<std::any>>> LogoutApi::authLogout() {
    Operation op = call("POST", QStringLiteral("/v1/auth/logout"), bearer);
    co_return co_await send<QList<std::any>>(client_, std::move(op),
                                             QStringLiteral("List<Object>"));
}

QCoro::Task<ApiResponse<MeShow200Response>> MeApi::meShow() {
    Operation op = call("GET", QStringLiteral("/v1/me"), bearer);
    co_return co_await send<MeShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeShow200Response>> MeApi::meUpdate(ProfileUpdateRequest body) {
    Operation op = call("PATCH", QStringLiteral("/v1/me"), bearer);
    op.body(std::move(body));
    co_return co_await send<MeShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MePrivacyShow200Response>> PrivacyApi::mePrivacyShow() {
    Operation op = call("GET", QStringLiteral("/v1/me/privacy"), bearer);
    co_return co_await send<MePrivacyShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MePrivacyShow200Response>>
PrivacyApi::mePrivacyUpdate(MePrivacyUpdateRequest body) {
    Operation op = call("PATCH", QStringLiteral("/v1/me/privacy"), bearer);
    op.body(std::move(body));
    co_return co_await send<MePrivacyShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<NotificationsIndex200Response>> NotificationApi::notificationsIndex() {
    Operation op = call("GET", QStringLiteral("/v1/notifications"), bearer);
    op.query.always("page", qint64(1));
    co_return co_await send<NotificationsIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<NotificationsRead200Response>>
NotificationApi::notificationsRead(NotificationsReadRequest body) {
    Operation op = call("POST", QStringLiteral("/v1/notifications/read"), bearer);
    op.body(std::move(body));
    co_return co_await send<NotificationsRead200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeNotificationPreferencesShow200Response>>
NotificationPreferenceApi::meNotificationPreferencesShow() {
    Operation op = call("GET", QStringLiteral("/v1/me/notification-preferences"), bearer);
    co_return co_await send<MeNotificationPreferencesShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<MeNotificationPreferencesShow200Response>>
NotificationPreferenceApi::meNotificationPreferencesUpdate(
    MeNotificationPreferencesUpdateRequest body) {
    Operation op = call("PATCH", QStringLiteral("/v1/me/notification-preferences"), bearer);
    op.body(std::move(body));
    co_return co_await send<MeNotificationPreferencesShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<AppVersion200Response>> AppVersionApi::appVersion(Platform platform,
                                                                          QString version) {
    Operation op = call("GET", QStringLiteral("/v1/app/version"), publicCall);
    op.query.always("platform", platform).always("version", version);
    co_return co_await send<AppVersion200Response>(client_, std::move(op));
}

} // namespace zuvo::api
