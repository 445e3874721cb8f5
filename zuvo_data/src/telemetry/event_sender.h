#pragma once

#include "zuvo_api/src/api/event_api.h"
#include "zuvo_data/src/telemetry/event_drainer.h"

#include <memory>

namespace zuvo::data {

using api::EventApi;

// The drainer's sender over `api`: a reply that decodes is success.
BatchSender eventApiSender(std::shared_ptr<EventApi> api);

} // namespace zuvo::data
