#pragma once

#include "zuvo_feature_settings/src/notifications_controller.h"
#include "zuvo_feature_settings/src/notifications_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::settings {

// The page object of NotificationsScreen ("/settings/notifications"): the push switch of each
// category, on the account.
class NotificationsPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::settings::NotificationsStatus status READ status NOTIFY changed)
    // The switches (NotificationRow rows); none without account state.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows CONSTANT)
public:
    explicit NotificationsPage(ui::PageHost& host);

    NotificationsStatus status() const;
    ui::GadgetListModelBase* rows() const;

    Q_INVOKABLE void toggle(const QString& category, bool wanted);
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    std::shared_ptr<NotificationSettingsController> channels_;
};

} // namespace zuvo::feature::settings
