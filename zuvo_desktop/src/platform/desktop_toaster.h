#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

// Desktop toast notifications.
class DesktopToaster {
public:
    using Action = std::function<void()>;
    virtual ~DesktopToaster() = default;
    // Completes once the toast has been handed to the system; a click runs `onClick`.
    virtual QCoro::Task<> show(QString title, QString body, Action onClick = {}) = 0;
};

} // namespace zuvo::desktop
