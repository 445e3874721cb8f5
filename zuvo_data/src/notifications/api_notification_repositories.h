#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/notifications/notification_repositories.h"

namespace zuvo::data {

class ApiNotificationRepository final : public NotificationRepository {
public:
    explicit ApiNotificationRepository(api::NotificationApi api) : api_(std::move(api)) {}

    Outcome<domain::NotificationFeed> notifications() override;
    Outcome<qint64> markRead(std::optional<QList<QString>> ids) override;

private:
    api::NotificationApi api_;
};

class ApiNotificationPreferencesRepository final : public NotificationPreferencesRepository {
public:
    explicit ApiNotificationPreferencesRepository(api::NotificationPreferenceApi api)
        : api_(std::move(api)) {}

    Outcome<QList<domain::NotificationSetting>> settings() override;
    Outcome<QList<domain::NotificationSetting>> setPush(QString category, bool push) override;

private:
    api::NotificationPreferenceApi api_;
};

} // namespace zuvo::data
