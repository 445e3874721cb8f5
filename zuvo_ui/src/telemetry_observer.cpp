/*
 * Reduces pushes, replacements and pops to one question, which route is now shown, and tracks it
 * when it is named and differs from the last one. For a pop that is the uncovered route.
 */
#include "zuvo_ui/src/telemetry_observer.h"

#include "zuvo_core/src/telemetry.h"

namespace zuvo::ui {

void TelemetryObserver::pushed(const QString& route, const QString& previous) {
    report(route, previous);
}

void TelemetryObserver::replaced(const QString& route, const QString& old) {
    report(route, old);
}

void TelemetryObserver::popped(const QString& route, const QString& uncovered) {
    report(uncovered, route);
}

void TelemetryObserver::report(const QString& shown, const QString& other) {
    if (shown.isEmpty() || shown == lastRoute_) {
        return;
    }
    // Read before lastRoute_ changes. The neighbour given by the router counts only for the first
    // report; if it is empty too, the referrer is sent as null.
    const QString referrer = lastRoute_.value_or(other);
    lastRoute_ = shown;
    emit lastRouteChanged();
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    props["route"] = shown.toStdString();
    props["referrer_route"] = referrer.isEmpty() ? nlohmann::ordered_json()
                                                 : nlohmann::ordered_json(referrer.toStdString());
    core::Telemetry::track(QStringLiteral("screen.viewed"), std::move(props),
                           core::TelemetryCategory::product);
}

} // namespace zuvo::ui
