#pragma once

#include "zuvo_desktop/src/views/notifications/notifications_popover.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::desktop {

// The panels the window shows over everything: the bell's popover. Each has a model while it
// is open and none otherwise.
class DesktopOverlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by desktopOverlaysProvider")
    Q_PROPERTY(zuvo::desktop::NotificationsPopoverModel* notifications READ notifications NOTIFY
                   notificationsChanged)

public:
    explicit DesktopOverlays(state::Ref ref, QObject* parent = nullptr);
    ~DesktopOverlays() override;

    NotificationsPopoverModel* notifications() const { return notifications_; }

    // Nothing while it is open already.
    Q_INVOKABLE void openNotifications();
    Q_INVOKABLE void closeNotifications();

signals:
    void notificationsChanged();

private:
    state::Ref ref_;
    QPointer<NotificationsPopoverModel> notifications_;
};

extern const state::Provider<std::shared_ptr<DesktopOverlays>> desktopOverlaysProvider;

} // namespace zuvo::desktop
