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

// The running program's telemetry: stamps an event and hands it to the sink. With no sink
// every call does nothing (no id is minted, no time is read).
class TelemetryHub {
public:
    using Clock = std::function<QDateTime()>;

    void track(const QString& name, nlohmann::ordered_json props = nlohmann::ordered_json::object(),
               TelemetryCategory category = TelemetryCategory::product);
    void operational(const QString& name, nlohmann::ordered_json props);

    // Makes `sink` the sink, replacing any other.
    void setSink(std::shared_ptr<TelemetrySink> sink);
    // Removes the sink and puts the system clock back.
    void reset();
    // The clock that stamps events (tests).
    void setClock(Clock clock);

private:
    std::shared_ptr<TelemetrySink> sink_;
    Clock clock_;
};

// The front door for code that is handed no hub: forwards to the hub the running program
// installed, and does nothing while there is none or once it is gone.
class Telemetry {
public:
    static void track(const QString& name,
                      nlohmann::ordered_json props = nlohmann::ordered_json::object(),
                      TelemetryCategory category = TelemetryCategory::product);
    static void operational(const QString& name, nlohmann::ordered_json props);

    // Forwards to `hub` from now on (none: to nothing); the caller keeps it alive.
    static void install(const std::shared_ptr<TelemetryHub>& hub);
};

} // namespace zuvo::core
