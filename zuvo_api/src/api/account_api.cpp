/*
 * Builds the two calls that carry query parameters: each makes an operation from its endpoint
 * constant, adds the query, then moves it into send() with that same constant.
 */
#include "zuvo_api/src/api/account_api.h"

namespace zuvo::api {

PendingAnswer<NotificationsIndex200Response> NotificationApi::notificationsIndex() const {
    Operation op = operation(NotificationEndpoints::notificationsIndex);
    // Fixed at 1, so callers get the first page.
    op.query.always("page", qint64(1));
    return send(NotificationEndpoints::notificationsIndex, std::move(op));
}

PendingAnswer<AppVersion200Response> AppVersionApi::appVersion(Platform platform,
                                                               QString version) const {
    Operation op = operation(AppVersionEndpoints::appVersion);
    op.query.always("platform", platform).always("version", version);
    return send(AppVersionEndpoints::appVersion, std::move(op));
}

} // namespace zuvo::api
