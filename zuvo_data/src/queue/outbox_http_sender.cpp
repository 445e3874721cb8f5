/*
 * Turns an HTTP client and a token store into the two callbacks the drainer works with. Each
 * callback holds a shared pointer and starts a coroutine with its own copy of it.
 */
#include "zuvo_data/src/queue/outbox_http_sender.h"

#include "zuvo_api/src/client/auth_interceptor.h"

namespace zuvo::data {

namespace {

// Client and row are taken by value so that they live in the coroutine until the send ends, even
// if the OutboxSender that started it is gone.
QCoro::Task<> sendRow(std::shared_ptr<api::HttpClient> client, OutboxRequest row) {
    api::RequestOptionsPtr options = api::AuthInterceptor::secured();
    options->method = row.method;
    options->path = row.path;
    options->setHeader("Idempotency-Key", row.idempotencyKey.toUtf8());
    if (row.body) {
        options->setJsonBody(QByteArray::fromStdString(
            row.body->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    }
    auto sending = client->send(options);
    co_await std::move(sending);
}

QCoro::Task<bool> hasToken(std::shared_ptr<api::TokenStore> store) {
    auto reading = store->readAccessToken();
    const std::optional<QString> token = co_await std::move(reading);
    // An empty stored token counts as none.
    co_return token.has_value() && !token->isEmpty();
}

} // namespace

OutboxSender httpOutboxSender(std::shared_ptr<api::HttpClient> client) {
    return
        [client = std::move(client)](OutboxRequest row) { return sendRow(client, std::move(row)); };
}

AccessTokenCheck storedAccessToken(std::shared_ptr<api::TokenStore> store) {
    return [store = std::move(store)]() { return hasToken(store); };
}

} // namespace zuvo::data
