#pragma once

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

} // namespace zuvo::data
