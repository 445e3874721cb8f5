#pragma once

#include "zuvo_api/src/api/endpoint.h"

#include <memory>

namespace zuvo::api {

// The playback-event area of the service; the client calls none of its operations.
class PlaybackEventApi {
public:
    explicit PlaybackEventApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

private:
    [[maybe_unused]] std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
