#pragma once

#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"
#include "zuvo_desktop/src/shell/notifications/notifications_rows.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace zuvo::desktop {

// Calls `onChange` with the service's label table now and with each new one; an empty table
// while it loads or after it failed.
state::Subscription followEnumLabels(const state::Ref& ref,
                                     std::function<void(const domain::EnumLabels&)> onChange);

// The bell's popover over the notifications controller, while it is open.
class NotificationsPopoverModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the overlays")
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    // The notifications by category (NotificationGroupRow rows, each with its
    // NotificationEntryRow rows).
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* groups READ groups CONSTANT)

public:
    // Asks the service for the current list at once.
    NotificationsPopoverModel(state::Ref ref, QObject* parent = nullptr);

    int unreadCount() const { return state_.unreadCount; }
    bool loading() const { return state_.loading; }
    ui::ZuvoFailure failure() const { return state_.failure; }
    ui::GadgetListModelBase* groups() { return groups_.groups(); }

    // Marks it read, closes, then goes where it leads.
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void markAllRead();
    Q_INVOKABLE void openSettings();

signals:
    void changed();
    // The popover is to close.
    void done();

private:
    void leave(const std::optional<QString>& location);
    void show();

    state::Ref ref_;
    DesktopNotificationsState state_;
    domain::EnumLabels labels_;
    NotificationGroups groups_;
    state::Subscription notifications_;
    state::Subscription labelsSubscription_;
};

} // namespace zuvo::desktop
