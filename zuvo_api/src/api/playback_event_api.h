#pragma once

#include "zuvo_api/src/api/endpoint.h"

namespace zuvo::api {

// The playback-event area of the service; the client calls none of its operations.
struct PlaybackEventApi : ServiceApi {
    using ServiceApi::ServiceApi;
};

} // namespace zuvo::api
