/*
 * Posts a telemetry batch to the service and decodes the reply, then wraps that call as the sender
 * function the drainer expects. Failures travel as exceptions through both layers, which is how
 * the drainer learns that a batch was not accepted.
 */
#include "zuvo_data/src/telemetry/event_api.h"

namespace zuvo::data {

QCoro::Task<api::ApiResponse<EventsStore202Response>>
EventApi::eventsStore(IngestEventsRequest request) {
    api::Operation op{.method = "POST", .path = QStringLiteral("/v1/events"), .secure = true};
    op.body(std::move(request));
    api::RequestOptionsPtr options = api::buildRequest(op);
    auto sending = client_->send(options);
    api::HttpResponse response = co_await std::move(sending);

    api::ApiResponse<EventsStore202Response> out;
    out.statusCode = response.status;
    out.headers = response.headers;
    out.realUrl = response.url;
    // The options pointer is kept after sending so the caller can see which request produced this
    // response.
    out.requestOptions = options;
    if (const std::optional<api::Json> body = api::parseAnswer(response)) {
        try {
            out.data = EventsStore202Response::fromJson(*body);
        } catch (...) {
            // The original exception is passed along with the response, so the error keeps both
            // the cause and the reply that failed to decode.
            throw api::decodeFailure(response, std::current_exception());
        }
    }
    co_return out;
}

namespace {
// `api` is taken by value, so the coroutine frame shares ownership until the request ends, even if
// the sender function is destroyed meanwhile. The decoded reply is discarded; completing without
// an exception is the success signal.
QCoro::Task<> sendBatch(std::shared_ptr<EventApi> api, IngestEventsRequest request) {
    auto sending = api->eventsStore(std::move(request));
    co_await std::move(sending);
}
} // namespace

BatchSender eventApiSender(std::shared_ptr<EventApi> api) {
    return [api = std::move(api)](IngestEventsRequest request) {
        return sendBatch(api, std::move(request));
    };
}

} // namespace zuvo::data
