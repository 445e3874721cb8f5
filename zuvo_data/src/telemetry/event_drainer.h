#pragma once

#include "zuvo_api/src/model/event_records.h"
#include "zuvo_data/src/telemetry/event_buffer.h"

#include <functional>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

using api::EventsStore202Response;
using api::IngestEventsRequest;
using api::IngestEventsRequestBatchInner;

// Posts one batch; completes when the service accepted it and throws on any failure.
using BatchSender = std::function<QCoro::Task<>(IngestEventsRequest)>;
// The user's analytics opt-out, read anew at every use.
using OptedOutTest = std::function<bool()>;
// Whether the buffered events may go out now, under the token that would carry them.
using SendGate = std::function<QCoro::Task<bool>()>;

// Sends the buffered events, at most 100 per drain, oldest first.
class EventDrainer {
public:
    // Without a gate, events go out whenever there are due ones.
    EventDrainer(EventBuffer& buffer, BatchSender send, OptedOutTest optedOut, SendGate gate = {});

    // Completes with the number of events sent. Single flight: a call made while a drain runs
    // completes at once with 0. A closed gate sends nothing and leaves the events as they are.
    // Never throws: a database failure ends the drain with 0.
    QCoro::Task<int> drain();
    bool isBusy() const { return busy_; }

    // The batch item of a buffered row: properties holding null are left out.
    static IngestEventsRequestBatchInner itemFor(const db::AnalyticEvent& row);

private:
    QCoro::Task<int> drainOnce();

    EventBuffer& buffer_;
    BatchSender send_;
    OptedOutTest optedOut_;
    SendGate gate_;
    bool busy_ = false;
};

} // namespace zuvo::data
