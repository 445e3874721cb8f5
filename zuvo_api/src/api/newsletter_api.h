/*
 * Describes a single public POST that takes a NewsletterRequest as its body and has its 202 reply
 * decoded as NewsletterSubscribe202Response.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/contact_records.h"

namespace zuvo::api {

// The newsletter (public).
struct NewsletterApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<NewsletterSubscribe202Response, Path<>, NewsletterRequest>
        newsletterSubscribe{"POST", "/v1/newsletter/subscribe", Access::open};
    static constexpr EndpointInfo all[]{newsletterSubscribe};
};

} // namespace zuvo::api
