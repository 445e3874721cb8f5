#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace zuvo::desktop {

// What the host needs of the router: where it is and how to go elsewhere.
class Navigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The current location: path and query as the router shows them.
    virtual QString location() const = 0;
    // Replaces the page stack with `location`.
    virtual void go(const QString& location) = 0;

signals:
    void locationChanged();
};

// Stores every location the navigation reaches, except those under "/auth/", with `remember`.
inline QMetaObject::Connection attachRouteMemory(Navigation& navigation,
                                                 std::function<void(const QString&)> remember) {
    return QObject::connect(&navigation, &Navigation::locationChanged, &navigation,
                            [nav = &navigation, remember = std::move(remember)] {
                                const auto location = nav->location();
                                if (!location.startsWith(QLatin1String("/auth/"))) {
                                    remember(location);
                                }
                            });
}

} // namespace zuvo::desktop
