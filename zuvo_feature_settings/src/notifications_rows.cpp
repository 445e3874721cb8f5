/*
 * Turns the controller's state into what the views show: one row for each setting, in the same
 * order, and one status value. Both functions read only the state they are given.
 */
#include "zuvo_feature_settings/src/notifications_rows.h"

#include "zuvo_feature_settings/src/notifications_controller.h"

namespace zuvo::feature::settings {

QList<NotificationRow> notificationRows(const NotificationSettingsState& state) {
    QList<NotificationRow> out;
    for (const auto& s : state.settings) {
        NotificationRow row;
        row.category = s.category;
        row.label = s.label;
        row.push = s.push;
        row.optional = s.optional;
        // Saving is kept by category apart from the settings, so it is joined to the row here.
        row.saving = state.saving.contains(s.category);
        out.append(row);
    }
    return out;
}

NotificationsStatus notificationsStatus(const NotificationSettingsState& state) {
    NotificationsStatus s;
    s.loading = state.loading;
    s.empty = state.empty();
    s.failed = state.failed();
    s.failure = ui::ZuvoFailure(state.failure);
    return s;
}

} // namespace zuvo::feature::settings
