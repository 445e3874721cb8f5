#pragma once

// What the shell shows of features that bind it later; each default is the neutral value.

#include "zuvo_state/src/container.h"

#include <QRectF>
#include <functional>
#include <optional>

namespace zuvo::desktop {

// Items in the cart; 0 while there is no cart.
inline const auto shellCartCountProvider =
    state::Provider<int>::withDefault("shellCartCountProvider");
// The catalogue's total course count; none until the catalogue has it.
inline const auto shellCourseTotalProvider =
    state::Provider<std::optional<int>>::withDefault("shellCourseTotalProvider");
// The dashboard's current streak in days; none until the dashboard has it.
inline const auto shellStreakDaysProvider =
    state::Provider<std::optional<int>>::withDefault("shellStreakDaysProvider");
// Whether a notification is unread.
inline const auto shellHasUnreadProvider =
    state::Provider<bool>::withDefault("shellHasUnreadProvider", false);

// Opens the global search over the whole window; empty does nothing.
using GlobalSearchLauncher = std::function<void()>;
inline const auto globalSearchLauncherProvider =
    state::Provider<GlobalSearchLauncher>::withDefault("globalSearchLauncherProvider");
// Opens the notifications popover below the top bar (the bar's rectangle in window
// coordinates); empty does nothing.
using NotificationsPopover = std::function<void(QRectF bar)>;
inline const auto notificationsPopoverProvider =
    state::Provider<NotificationsPopover>::withDefault("notificationsPopoverProvider");

} // namespace zuvo::desktop
