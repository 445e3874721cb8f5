#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/model/event_records.h"

#include <memory>

namespace zuvo::api {

// The service's events area.
class EventApi {
public:
    explicit EventApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // POST "/v1/events" with the batch as JSON, bearer token; the 202 reply decoded (none
    // when the body is empty).
    QCoro::Task<ApiResponse<EventsStore202Response>> eventsStore(IngestEventsRequest request);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
