/*
 * Declares the service-backed repositories for notifications and for their push settings. They are
 * separate classes because each is bound to its own API group through `AreaRepository`.
 */
#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/notifications/notification_repositories.h"

namespace zuvo::data {

class ApiNotificationRepository final
    : public AreaRepository<NotificationRepository, api::NotificationApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::NotificationFeed> notifications() override;
    Outcome<qint64> markRead(std::optional<QList<QString>> ids) override;
};

// Both calls answer with the full list of settings, so a caller can replace what it shows after a
// change.
class ApiNotificationPreferencesRepository final
    : public AreaRepository<NotificationPreferencesRepository, api::NotificationPreferenceApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<QList<domain::NotificationSetting>> settings() override;
    Outcome<QList<domain::NotificationSetting>> setPush(QString category, bool push) override;
};

} // namespace zuvo::data
