/*
 * Adapts the API's events endpoint to the drainer's sender signature, passing exceptions through
 * as failed batches.
 */
#include "zuvo_data/src/telemetry/event_sender.h"

namespace zuvo::data {

namespace {
// The by-value pointer keeps the API object alive in the coroutine frame while the request is
// pending.
QCoro::Task<> sendBatch(std::shared_ptr<EventApi> api, IngestEventsRequest request) {
    auto sending = api->call(api::EventApi::eventsStore, std::move(request));
    co_await std::move(sending);
}
} // namespace

BatchSender eventApiSender(std::shared_ptr<EventApi> api) {
    return [api = std::move(api)](IngestEventsRequest request) {
        return sendBatch(api, std::move(request));
    };
}

} // namespace zuvo::data
