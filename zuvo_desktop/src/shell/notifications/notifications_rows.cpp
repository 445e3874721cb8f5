/*
 * Turns the notifications state and the service's label table into the popover's rows, keeping the
 * state's order of groups and of items within them.
 */
#include "zuvo_desktop/src/shell/notifications/notifications_rows.h"

namespace zuvo::desktop {

QList<NotificationGroups::Shown> notificationGroups(const DesktopNotificationsState& state,
                                                    const domain::EnumLabels& labels) {
    QList<NotificationGroups::Shown> out;
    for (const auto& group : state.groups()) {
        NotificationGroups::Shown shown;
        shown.group.category = group.category;
        // An empty label table, as while it loads or after it failed, leaves the heading to
        // NotificationCopy.
        shown.group.heading = labels.label(QStringLiteral("notification_category"), group.category)
                                  .value_or(NotificationCopy::group(group.category));
        for (const auto& n : group.items) {
            // The row keeps only whether a route exists, not the route itself, so opening has to
            // find the notification again by its id.
            shown.rows.append({.notificationId = n.id,
                               .title = n.title,
                               .body = n.body,
                               .createdAt = n.createdAt,
                               .unread = !n.isRead(),
                               .routed = notificationRoute(n).has_value()});
        }
        out.append(shown);
    }
    return out;
}

} // namespace zuvo::desktop
