#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace zuvo::core {

enum class TelemetryCategory {
    product,     // usage analytics; dropped while the user has turned analytics off
    operational, // money and service events; always kept
};

// "product" or "operational".
QString toString(TelemetryCategory category);

struct TelemetryEvent {
    QString id;                   // a ULID minted from occurredAt
    QString name;                 // dotted lower-case words: "session.started"
    nlohmann::ordered_json props; // an object with snake_case keys, in the order given
    QDateTime occurredAt;         // UTC
    TelemetryCategory category = TelemetryCategory::product;
};

// Where events go. `record` returns at once and never throws: whatever storing or sending it
// starts runs on its own and swallows its own failures.
class TelemetrySink {
public:
    virtual ~TelemetrySink() = default;
    virtual void record(TelemetryEvent event) = 0;
};

// The one front door for telemetry: stamps an event and hands it to the installed sink. With
// no sink installed every call does nothing (no id is minted, no time is read).
class Telemetry {
public:
    using Clock = std::function<QDateTime()>;

    static void track(const QString& name,
                      nlohmann::ordered_json props = nlohmann::ordered_json::object(),
                      TelemetryCategory category = TelemetryCategory::product);
    static void operational(const QString& name, nlohmann::ordered_json props);

    // Makes `sink` the installed sink, replacing any other.
    static void install(std::shared_ptr<TelemetrySink> sink);
    // Removes the sink and puts the system clock back.
    static void reset();
    // The clock that stamps events (tests).
    static void setClock(Clock clock);
};

} // namespace zuvo::core
