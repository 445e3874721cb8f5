#pragma once

#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::settings {

class NotificationSettingsState;

// One category's switch.
class NotificationRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, category);
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(bool, push) = false;
    ZUVO_ROW_FIELD(bool, optional) = false;
    ZUVO_ROW_FIELD(bool, saving) = false;

public:
    QString rowKey() const { return category; }
};

// What the notifications page shows beside its switches, replaced whole with each state. The
// default is the page before its first answer.
class NotificationsStatus {
    Q_GADGET
    QML_VALUE_TYPE(notificationsStatus)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, empty) = true;
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);

public:
    friend bool operator==(const NotificationsStatus&, const NotificationsStatus&) = default;
};

QList<NotificationRow> notificationRows(const NotificationSettingsState& state);

NotificationsStatus notificationsStatus(const NotificationSettingsState& state);

} // namespace zuvo::feature::settings
