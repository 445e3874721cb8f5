#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

#include <memory>

namespace zuvo::api {

// The newsletter (public).
class NewsletterApi {
public:
    explicit NewsletterApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST /v1/newsletter/subscribe, without the token
    QCoro::Task<ApiResponse<NewsletterSubscribe202Response>>
    newsletterSubscribe(NewsletterRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
