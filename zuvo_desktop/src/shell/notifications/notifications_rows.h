#pragma once

#include "zuvo_desktop/src/shell/grouped_rows.h"
#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace zuvo::desktop {

// One notification of the popover; `routed` when opening it goes somewhere.
class NotificationEntryRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, notificationId);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QDateTime, createdAt);
    ZUVO_ROW_FIELD(bool, unread) = false;
    ZUVO_ROW_FIELD(bool, routed) = false;

public:
    QString rowKey() const { return notificationId; }
};

// A category's heading over its notifications (NotificationEntryRow rows).
class NotificationGroupRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, category);
    ZUVO_ROW_FIELD(QString, heading);
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, rows) = nullptr;

public:
    QString rowKey() const { return category; }
};

using NotificationGroups = GroupedRows<NotificationGroupRow, NotificationEntryRow>;

// The category groups with their notifications; a heading from the service's labels where
// it has one.
QList<NotificationGroups::Shown> notificationGroups(const DesktopNotificationsState& state,
                                                    const domain::EnumLabels& labels);

} // namespace zuvo::desktop
