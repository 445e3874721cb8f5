#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/model/event_records.h"

#include <memory>

namespace zuvo::api {

// What each call of EventApi sends.
struct EventEndpoints {
    static constexpr Endpoint<EventsStore202Response> eventsStore{"POST", "/v1/events",
                                                                  Access::bearer};
    static constexpr EndpointInfo all[]{eventsStore};
};

// The service's events area.
class EventApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    // The batch as JSON; the 202 reply decoded (none when the body is empty).
    PendingAnswer<EventsStore202Response> eventsStore(IngestEventsRequest request) const {
        return call(EventEndpoints::eventsStore, {}, std::move(request));
    }
};

} // namespace zuvo::api
