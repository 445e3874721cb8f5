#pragma once

#include "zuvo_api/src/api/account_api.h"
#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/notifications/notifications.h"

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::data {

// The user's in-app notifications.
class NotificationRepository {
public:
    virtual ~NotificationRepository() = default;

    // The first page the service gives, with the unread count over all pages.
    virtual Outcome<domain::NotificationFeed> notifications() = 0;
    // Marks the given notifications (none: all of them) and answers how many stay unread.
    virtual Outcome<qint64> markRead(std::optional<QList<QString>> ids) = 0;
};

// The push switch of each notification category.
class NotificationPreferencesRepository {
public:
    virtual ~NotificationPreferencesRepository() = default;

    virtual Outcome<QList<domain::NotificationSetting>> settings() = 0;
    // `category` must be one of the service's six codes (exact text); answers every row after.
    virtual Outcome<QList<domain::NotificationSetting>> setPush(QString category, bool push) = 0;
};

class ApiNotificationRepository final : public NotificationRepository {
public:
    explicit ApiNotificationRepository(api::NotificationApi api) : api_(std::move(api)) {}

    Outcome<domain::NotificationFeed> notifications() override;
    Outcome<qint64> markRead(std::optional<QList<QString>> ids) override;

    // Never fails: content that is not an object, odd keys and bad dates have fallbacks.
    static domain::AppNotification toNotification(const api::NotificationResource& resource);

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
