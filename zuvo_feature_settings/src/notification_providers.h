/*
 * Declares the port through which the notification settings reach their repository; it has no
 * default, so the composition root must override it.
 */
#pragma once

#include "zuvo_data/src/notifications/notification_repositories.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::settings {

inline const auto notificationPreferencesProvider =
    state::Provider<std::shared_ptr<data::NotificationPreferencesRepository>>::port(
        "notificationPreferencesProvider",
        "override notificationPreferencesProvider in the composition root");

} // namespace zuvo::feature::settings
