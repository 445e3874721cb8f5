#pragma once

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/telemetry/event_buffer.h"

#include <functional>

namespace zuvo::data {

// The installed telemetry sink: drops product events while the user has opted out, buffers
// every other event with the run's session id, and asks for a flush after every 25.
class DatabaseTelemetrySink final : public core::TelemetrySink {
public:
    static constexpr int flushEvery = 25;

    DatabaseTelemetrySink(EventBuffer& buffer, QString sessionId, std::function<bool()> optedOut,
                          std::function<void()> flush);

    // Returns at once; the insert runs on its own and its failure is dropped.
    void record(core::TelemetryEvent event) override;

private:
    EventBuffer& buffer_;
    QString sessionId_;
    std::function<bool()> optedOut_;
    std::function<void()> flush_;
    int counter_ = 0;
};

} // namespace zuvo::data
