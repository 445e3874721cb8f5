#pragma once

#include <QDBusConnection>
#include <QObject>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// The display's keep-on switch of the desktop: org.freedesktop.ScreenSaver's Inhibit, and
// UnInhibit with the cookie it gave. Failures are dropped: with no cookie an off does
// nothing, and the service lifts a dead process's inhibit itself.
class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(QDBusConnection bus = QDBusConnection::sessionBus())
        : bus_(std::move(bus)) {}

    QCoro::Task<> keepAwake(bool awake);
    bool inhibiting() const { return cookie_.has_value(); }

private:
    QDBusConnection bus_;
    std::optional<uint> cookie_;
};

// The switch of the composition root's wake lock, on the session bus.
QCoro::Task<> platformKeepAwake(bool awake);

} // namespace zuvo::desktop
