/*
 * Stores telemetry events in a database table and manages their retry times. Events enter through
 * `add` or `submit`; a sender then reads a batch with `due` and finishes it with `forget` on
 * success or `reschedule` on failure. Reading does not mark or lock rows, so the same rows come
 * back until one of those two calls is made.
 */
#include "zuvo_data/src/telemetry/event_buffer.h"

namespace zuvo::data {

using db::AnalyticEvent;
using db::AnalyticEventChanges;

QDateTime EventBuffer::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

// Attempts 0, 1 and 5 give 15, 30 and 480 seconds; 6 would give 960 and is cut to 600. Clamping
// the exponent to 0..16 keeps the shift valid and the product far from overflow whatever count is
// stored.
std::chrono::seconds EventBuffer::backoffFor(qint64 attempts) {
    const qint64 e = std::clamp<qint64>(attempts, 0, 16);
    return std::chrono::seconds(std::min<qint64>(15 * (qint64(1) << e), longestBackoff.count()));
}

namespace {
// Properties that are not a JSON object are stored as "{}", because EventDrainer::itemFor throws
// on a stored row whose properties are anything else. The last insert argument marks product
// events, the rows `forgetOptOutable` later deletes.
Assignments rowOf(const core::TelemetryEvent& event, QString sessionId) {
    // Encoded where it stands rather than copied first.
    QString props =
        event.props.is_object() ? MutationQueue::encodeBody(event.props) : QStringLiteral("{}");
    return AnalyticEventChanges::insert(event.id, event.name, std::move(props), event.occurredAt,
                                        std::move(sessionId),
                                        event.category == core::TelemetryCategory::product)
        .assignments();
}
} // namespace

QCoro::Task<> EventBuffer::add(core::TelemetryEvent event, QString sessionId) {
    auto inserting =
        db_.runOneWrite<void>([values = rowOf(event, std::move(sessionId))](SqliteConnection& c) {
            sql::insert(c, AnalyticEvent::table(), values, InsertMode::orIgnore);
        });
    co_await std::move(inserting);
}

void EventBuffer::submit(core::TelemetryEvent event, QString sessionId) {
    db_.submit([values = rowOf(event, std::move(sessionId))](SqliteConnection& c) {
        sql::insert(c, AnalyticEvent::table(), values, InsertMode::orIgnore);
    });
}

QCoro::Task<QList<AnalyticEvent>> EventBuffer::due() {
    // The clock is read once so that both limits of the condition refer to the same moment. The id
    // in the sort order settles ties between events with equal times.
    const qint64 at = encodeDateTime(now());
    return db_.analyticEvents().select(
        Condition::due("next_attempt_at", at, at + longestBackoff.count()),
        QStringLiteral("\"occurred_at\" ASC, \"id\" ASC"), batchSize);
}

QCoro::Task<> EventBuffer::reschedule(QList<qint64> ids) {
    const QDateTime at = now();
    auto updating = db_.run<void>([ids = std::move(ids), at](SqliteConnection& c) {
        // One transaction covers reading the attempt counts and writing them back, so the batch
        // moves as a whole or not at all. Ids whose rows are gone are simply not selected.
        c.transaction([&]() {
            for (const auto& row : sql::selectRows<AnalyticEvent>(c, Condition::in("id", ids))) {
                AnalyticEventChanges change;
                // The delay uses the count before the increment: a row with 2 earlier attempts
                // waits 15 · 4 = 60 seconds and is stored with 3, and a first failure waits 15.
                change.set(&AnalyticEvent::attempts, row.attempts + 1)
                    .set(&AnalyticEvent::nextAttemptAt,
                         at.addSecs(backoffFor(row.attempts).count()));
                sql::update(c, AnalyticEvent::table(), Condition::equals("id", row.id),
                            change.assignments());
            }
        });
    });
    co_await std::move(updating);
}

QCoro::Task<> EventBuffer::forget(QList<qint64> ids) {
    auto removing = db_.analyticEvents().remove(Condition::in("id", ids));
    co_await std::move(removing);
}

QCoro::Task<> EventBuffer::forgetOptOutable() {
    auto removing = db_.analyticEvents().remove(Condition::equals("is_opt_outable", qint64(1)));
    co_await std::move(removing);
}

} // namespace zuvo::data
