#include "zuvo_api/src/api/event_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<EventsStore202Response>>
EventApi::eventsStore(IngestEventsRequest request) {
    Operation op{.method = "POST", .path = QStringLiteral("/v1/events"), .secure = true};
    op.body(std::move(request));
    RequestOptionsPtr options = buildRequest(op);
    auto sending = client_->send(options);
    HttpResponse response = co_await std::move(sending);

    ApiResponse<EventsStore202Response> out;
    out.statusCode = response.status;
    out.headers = response.headers;
    out.realUrl = response.url;
    out.requestOptions = options;
    if (const std::optional<Json> body = parseAnswer(response)) {
        try {
            out.data = EventsStore202Response::fromJson(*body);
        } catch (...) {
            throw decodeFailure(response, std::current_exception());
        }
    }
    co_return out;
}

} // namespace zuvo::api
