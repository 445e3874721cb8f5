#pragma once

#include "zuvo_api/src/api/endpoint.h"

#include <memory>

namespace zuvo::api {

// The playback-event area of the service; the client calls none of its operations.
class PlaybackEventApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;
};

} // namespace zuvo::api
