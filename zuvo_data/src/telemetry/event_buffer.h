#pragma once

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/db/zuvo_database.h"
#include "zuvo_data/src/queue/mutation_queue.h"

#include <QList>
#include <chrono>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// The durable telemetry buffer: events wait in analytic_events, across runs if need be, until
// a batch that holds them is accepted.
class EventBuffer {
public:
    static constexpr int batchSize = 100;

    explicit EventBuffer(ZuvoDatabase& db, Clock clock = {}) : db_(db), clock_(std::move(clock)) {}

    // Stores the event with the run's session id; an id already buffered is left as it is.
    QCoro::Task<> add(core::TelemetryEvent event, QString sessionId);
    // The same without waiting: the insert joins the worker's queue and its failure is dropped.
    void submit(core::TelemetryEvent event, QString sessionId);
    // The oldest due events, at most 100: no next attempt, one not later than now, or one
    // further ahead than the longest back-off (set while the clock was ahead).
    QCoro::Task<QList<db::AnalyticEvent>> due();
    // Moves each row to a later attempt: 15 s · 2^attempts, at most 600 s.
    QCoro::Task<> reschedule(QList<qint64> ids);
    QCoro::Task<> forget(QList<qint64> ids);
    // Deletes every product event.
    QCoro::Task<> forgetOptOutable();

    static std::chrono::seconds backoffFor(qint64 attempts);
    static constexpr std::chrono::seconds longestBackoff{600};

private:
    QDateTime now() const;

    ZuvoDatabase& db_;
    Clock clock_;
};

} // namespace zuvo::data
