/*
 * Reads the site's contact details with a GET that takes no arguments, query or body.
 */
#include "zuvo_api/src/api/contact_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<SettingsContact200Response>> ContactApi::settingsContact() {
    Operation op = publicOperation("GET", QStringLiteral("/v1/settings/contact"));
    co_return co_await send<SettingsContact200Response>(client_, std::move(op));
}

} // namespace zuvo::api
