#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

#include <memory>

namespace zuvo::api {

// The site's contact details (public).
class ContactApi {
public:
    explicit ContactApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/settings/contact, without the token
    QCoro::Task<ApiResponse<SettingsContact200Response>> settingsContact();

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
