#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/model/event_records.h"

namespace zuvo::api {

// The service's events area.
struct EventApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // The batch as JSON; the 202 reply decoded (none when the body is empty).
    static constexpr Endpoint<EventsStore202Response, Path<>, IngestEventsRequest> eventsStore{
        "POST", "/v1/events", Access::bearer};
    static constexpr EndpointInfo all[]{eventsStore};
};

} // namespace zuvo::api
