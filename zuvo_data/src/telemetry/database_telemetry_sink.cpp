/*
 * Filters telemetry events on the recording path, passes the rest to the buffer without waiting,
 * and calls the flush callback at a fixed count.
 */
#include "zuvo_data/src/telemetry/database_telemetry_sink.h"

namespace zuvo::data {

DatabaseTelemetrySink::DatabaseTelemetrySink(EventBuffer& buffer, QString sessionId,
                                             std::function<bool()> optedOut,
                                             std::function<void()> flush)
    : buffer_(buffer), sessionId_(std::move(sessionId)), optedOut_(std::move(optedOut)),
      flush_(std::move(flush)) {}

void DatabaseTelemetrySink::record(core::TelemetryEvent event) {
    // Only product events are subject to the opt-out. An empty callback means nobody has opted
    // out.
    if (event.category == core::TelemetryCategory::product && optedOut_ && optedOut_()) {
        return;
    }
    buffer_.submit(std::move(event), sessionId_);
    // Dropped events return before this point and do not count. The counter is reset before the
    // callback runs, so an event recorded from inside it starts a new count of 25.
    if (++counter_ >= flushEvery) {
        counter_ = 0;
        if (flush_) {
            flush_();
        }
    }
}

} // namespace zuvo::data
