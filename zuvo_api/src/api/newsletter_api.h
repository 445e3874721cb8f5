#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

#include <memory>

namespace zuvo::api {

// What each call of NewsletterApi sends.
struct NewsletterEndpoints {
    static constexpr Endpoint<NewsletterSubscribe202Response> newsletterSubscribe{
        "POST", "/v1/newsletter/subscribe", Access::open};
    static constexpr EndpointInfo all[]{newsletterSubscribe};
};

// The newsletter (public).
class NewsletterApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<NewsletterSubscribe202Response>
    newsletterSubscribe(NewsletterRequest body) const {
        return call(NewsletterEndpoints::newsletterSubscribe, {}, std::move(body));
    }
};

} // namespace zuvo::api
