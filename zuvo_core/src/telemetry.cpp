#include "zuvo_core/src/telemetry.h"

#include "zuvo_core/src/ulid.h"

namespace zuvo::core {

namespace {

// Only a reference: the running program owns the hub.
std::weak_ptr<TelemetryHub>& installed() {
    static std::weak_ptr<TelemetryHub> hub;
    return hub;
}

} // namespace

QString toString(TelemetryCategory category) {
    switch (category) {
    case TelemetryCategory::product:
        return QStringLiteral("product");
    case TelemetryCategory::operational:
        return QStringLiteral("operational");
    }
    return {};
}

void TelemetryHub::track(const QString& name, nlohmann::ordered_json props,
                         TelemetryCategory category) {
    // Held for the call, so a sink that resets the hub while recording stays alive.
    const std::shared_ptr<TelemetrySink> sink = sink_;
    if (!sink) {
        return;
    }
    const QDateTime occurredAt = (clock_ ? clock_() : QDateTime::currentDateTimeUtc()).toUTC();
    if (props.is_null()) {
        props = nlohmann::ordered_json::object();
    }
    TelemetryEvent event{Ulid::mint(occurredAt), name, std::move(props), occurredAt, category};
    try {
        sink->record(std::move(event));
    } catch (...) {
        // A sink must not throw; if one does, the caller still fails nothing.
    }
}

void TelemetryHub::operational(const QString& name, nlohmann::ordered_json props) {
    track(name, std::move(props), TelemetryCategory::operational);
}

void TelemetryHub::setSink(std::shared_ptr<TelemetrySink> sink) {
    sink_ = std::move(sink);
}

void TelemetryHub::reset() {
    sink_.reset();
    clock_ = nullptr;
}

void TelemetryHub::setClock(Clock clock) {
    clock_ = std::move(clock);
}

void Telemetry::track(const QString& name, nlohmann::ordered_json props,
                      TelemetryCategory category) {
    if (const auto hub = installed().lock()) {
        hub->track(name, std::move(props), category);
    }
}

void Telemetry::operational(const QString& name, nlohmann::ordered_json props) {
    track(name, std::move(props), TelemetryCategory::operational);
}

void Telemetry::install(const std::shared_ptr<TelemetryHub>& hub) {
    installed() = hub;
}

} // namespace zuvo::core
