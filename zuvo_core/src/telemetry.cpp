#include "zuvo_core/src/telemetry.h"

#include "zuvo_core/src/ulid.h"

namespace zuvo::core {

namespace {

struct State {
    std::shared_ptr<TelemetrySink> sink;
    Telemetry::Clock clock;
};

State& state() {
    static State s;
    return s;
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

void Telemetry::track(const QString& name, nlohmann::ordered_json props,
                      TelemetryCategory category) {
    // Held for the call, so a sink that resets the front door while recording stays alive.
    const std::shared_ptr<TelemetrySink> sink = state().sink;
    if (!sink) {
        return;
    }
    const QDateTime occurredAt =
        (state().clock ? state().clock() : QDateTime::currentDateTimeUtc()).toUTC();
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

void Telemetry::operational(const QString& name, nlohmann::ordered_json props) {
    track(name, std::move(props), TelemetryCategory::operational);
}

void Telemetry::install(std::shared_ptr<TelemetrySink> sink) {
    state().sink = std::move(sink);
}

void Telemetry::reset() {
    state().sink.reset();
    state().clock = nullptr;
}

void Telemetry::setClock(Clock clock) {
    state().clock = std::move(clock);
}

} // namespace zuvo::core
