#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_data/src/telemetry/event_drainer.h"
#include "zuvo_data/src/telemetry/event_records.h"

#include <memory>

namespace zuvo::data {

// The service's events area.
class EventApi {
public:
    explicit EventApi(std::shared_ptr<api::HttpClient> client) : client_(std::move(client)) {}

    // POST "/v1/events" with the batch as JSON, bearer token; the 202 reply decoded.
    QCoro::Task<api::ApiResponse<EventsStore202Response>> eventsStore(IngestEventsRequest request);

private:
    std::shared_ptr<api::HttpClient> client_;
};

// The drainer's sender over `api`: a reply that decodes is success.
BatchSender eventApiSender(std::shared_ptr<EventApi> api);

} // namespace zuvo::data
