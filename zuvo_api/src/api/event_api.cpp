/*
 * Posts a batch of events with the bearer token; the request is moved into the operation before
 * sending.
 */
#include "zuvo_api/src/api/event_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<EventsStore202Response>>
EventApi::eventsStore(IngestEventsRequest request) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/events"));
    op.body(std::move(request));
    co_return co_await send<EventsStore202Response>(client_, std::move(op));
}

} // namespace zuvo::api
