/*
 * Moves one batch of buffered events to the service. A drain first removes opted-out events, then
 * reads the due rows, asks the gate, converts and sends the batch, and finally deletes or
 * reschedules those rows. `drain` wraps this with the single-flight flag and turns exceptions into
 * a count of 0.
 */
#include "zuvo_data/src/telemetry/event_drainer.h"

#include <stdexcept>

namespace zuvo::data {

EventDrainer::EventDrainer(EventBuffer& buffer, BatchSender send, OptedOutTest optedOut,
                           SendGate gate)
    : buffer_(buffer), send_(std::move(send)), optedOut_(std::move(optedOut)),
      gate_(std::move(gate)) {}

IngestEventsRequestBatchInner EventDrainer::itemFor(const db::AnalyticEvent& row) {
    const auto props = api::Json::parse(row.properties.toStdString());
    if (!props.is_object()) {
        throw std::runtime_error("stored properties are not an object");
    }
    api::WireMap<api::Json> map;
    for (const auto& [key, value] : props.items()) {
        if (!value.is_null()) {
            // The null filter applies to top-level properties; a null nested inside a value is
            // sent as it is.
            map.appendUnique(QString::fromStdString(key), value);
        }
    }
    IngestEventsRequestBatchInner item;
    // This is the event's own id, not the table's row id, which stays local and is used for
    // `forget` and `reschedule`.
    item.id = row.eventId;
    item.name = row.name;
    item.occurredAt = row.occurredAt.toUTC();
    item.sessionId = row.sessionId;
    item.props = std::move(map);
    return item;
}

QCoro::Task<int> EventDrainer::drain() {
    if (busy_) {
        co_return 0;
    }
    // Set before the first suspension, so a call arriving while this one waits sees the flag. The
    // catch below swallows everything, so the reset is reached on failure too.
    busy_ = true;
    int sent = 0;
    try {
        sent = co_await drainOnce();
    } catch (...) {
        // A database failure: the events stay buffered for the next drain.
        sent = 0;
    }
    busy_ = false;
    co_return sent;
}

QCoro::Task<int> EventDrainer::drainOnce() {
    // Runs before the due rows are read; otherwise product events stored before the opt-out would
    // still be in this batch.
    if (optedOut_ && optedOut_()) {
        auto forgetting = buffer_.forgetOptOutable();
        co_await std::move(forgetting);
    }
    auto listing = buffer_.due();
    const auto rows = co_await std::move(listing);
    if (rows.isEmpty()) {
        co_return 0;
    }
    // Asked only when there is something to send. A refusal returns before any reschedule, so
    // attempt counts and retry times do not change.
    if (gate_) {
        auto asking = gate_();
        if (!co_await std::move(asking)) {
            co_return 0;
        }
    }
    QList<qint64> ids;
    for (const auto& row : rows) {
        ids.append(row.id);
    }
    // C++ does not allow co_await inside a catch handler, so the outcome is kept in this flag and
    // the reschedule happens after the try block.
    bool accepted = false;
    try {
        IngestEventsRequest request;
        for (const auto& row : rows) {
            // Conversion is inside the try, so a row that `itemFor` rejects counts as a failed
            // batch: nothing is sent and all its ids are rescheduled.
            request.batch.append(itemFor(row));
        }
        auto sending = send_(std::move(request));
        co_await std::move(sending);
        accepted = true;
    } catch (...) {
        accepted = false;
    }
    if (!accepted) {
        auto rescheduling = buffer_.reschedule(ids);
        co_await std::move(rescheduling);
        co_return 0;
    }
    // Rows are deleted only after the send has completed, so an interruption before that leaves
    // them buffered.
    auto forgetting = buffer_.forget(ids);
    co_await std::move(forgetting);
    co_return int(rows.size());
}

} // namespace zuvo::data
