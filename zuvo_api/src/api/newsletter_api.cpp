/*
 * Posts a newsletter sign-up without a bearer token; the body is moved into the operation, which
 * is then moved into send.
 */
#include "zuvo_api/src/api/newsletter_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<NewsletterSubscribe202Response>>
NewsletterApi::newsletterSubscribe(NewsletterRequest body) {
    Operation op = publicOperation("POST", QStringLiteral("/v1/newsletter/subscribe"));
    op.body(std::move(body));
    co_return co_await send<NewsletterSubscribe202Response>(client_, std::move(op));
}

} // namespace zuvo::api
