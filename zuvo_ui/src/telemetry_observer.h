#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zuvo::ui {

// Records "screen.viewed" for each newly shown named route, as the router reports its
// stack changes. An empty name is a route without a name. One observer lives for the run.
class TelemetryObserver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lastRoute READ lastRoute NOTIFY lastRouteChanged)

public:
    using QObject::QObject;

    // `route` was pushed over `previous`.
    Q_INVOKABLE void pushed(const QString& route, const QString& previous);
    // `route` replaced `old`.
    Q_INVOKABLE void replaced(const QString& route, const QString& old);
    // `route` was popped, uncovering `uncovered`.
    Q_INVOKABLE void popped(const QString& route, const QString& uncovered);

    // The last route reported; empty before the first.
    QString lastRoute() const { return lastRoute_.value_or(QString()); }

signals:
    void lastRouteChanged();

private:
    void report(const QString& shown, const QString& other);

    std::optional<QString> lastRoute_;
};

} // namespace zuvo::ui
