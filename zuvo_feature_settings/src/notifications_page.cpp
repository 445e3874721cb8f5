/*
 * Connects the notifications view to the shared controller: status and rows are read through,
 * while toggle and retry start its coroutines as detached tasks. Without a container ref channels_
 * stays null; the status is then the default one, rows() gives nullptr and the actions do nothing.
 */
#include "zuvo_feature_settings/src/notifications_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_settings/src/settings_pages.h"

namespace zuvo::feature::settings {

NotificationsPage::NotificationsPage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    // Held for the life of the page, which keeps the list behind the CONSTANT `rows` property
    // alive.
    channels_ = ref()->read(notificationSettingsProvider);
    connect(channels_.get(), &NotificationSettingsController::stateChanged, this,
            &NotificationsPage::changed);
}

NotificationsStatus NotificationsPage::status() const {
    return channels_ ? notificationsStatus(channels_->state()) : NotificationsStatus{};
}

ui::GadgetListModelBase* NotificationsPage::rows() const {
    return channels_ ? channels_->rows() : nullptr;
}

void NotificationsPage::toggle(const QString& category, bool wanted) {
    if (channels_) {
        core::runDetached(channels_->setPush(category, wanted), "notification switch");
    }
}

void NotificationsPage::retry() {
    if (channels_) {
        core::runDetached(channels_->refresh(), "notification settings refresh");
    }
}

const ui::PageType notificationsPage{"qrc:/qt/qml/Zuvo/Feature/Settings/NotificationsScreen.qml",
                                     &ui::makePage<NotificationsPage>};

} // namespace zuvo::feature::settings
