/*
 * Combines the notifications controller's state and the enum labels into the popover's rows. A
 * change in either source stores its half and rebuilds the groups through show(). Opening a
 * notification or the settings ends in leave(), which announces `done` before it navigates.
 */
#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"

namespace zuvo::desktop {

state::Subscription followEnumLabels(const state::Ref& ref,
                                     std::function<void(const domain::EnumLabels&)> onChange) {
    return ref.subscribe(
        feature::catalog::enumLabelsProvider,
        [onChange = std::move(onChange)](const state::AsyncCellPtr<domain::EnumLabels>& cell) {
            // A cell without a value passes on empty labels, so the callback does not have to know
            // about loading or failure.
            onChange(cell->value().valueOr(domain::EnumLabels{}));
        },
        true);
}

NotificationsPopoverModel::NotificationsPopoverModel(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    notifications_ =
        ref_.subscribe(desktopNotificationsProvider,
                       [this](const std::shared_ptr<DesktopNotificationsController>& c) {
                           state_ = c->state();
                           show();
                       });
    auto controller = ref_.read(desktopNotificationsProvider);
    // Filled before the labels are followed, so a show() started by the labels already has the
    // notifications.
    state_ = controller->state();
    labelsSubscription_ = followEnumLabels(ref_, [this](const domain::EnumLabels& labels) {
        labels_ = labels;
        show();
    });
    // Fetches at once, so an opened popover does not have to wait for the next poll.
    core::runDetached(controller->refresh(), "popover refresh");
}

void NotificationsPopoverModel::show() {
    groups_.show(notificationGroups(state_, labels_));
    emit changed();
}

void NotificationsPopoverModel::open(const QString& id) {
    auto controller = ref_.read(desktopNotificationsProvider);
    std::optional<QString> location;
    for (const auto& n : controller->state().items) {
        if (n.id == id) {
            location = notificationRoute(n);
            break;
        }
    }
    // Runs detached because leave() closes the popover without waiting for the answer. An id no
    // longer in the list is still marked and closes the popover, but leads nowhere.
    core::runDetached(controller->markRead(id), "mark read");
    leave(location);
}

void NotificationsPopoverModel::markAllRead() {
    core::runDetached(ref_.read(desktopNotificationsProvider)->markAllRead(), "mark all read");
}

void NotificationsPopoverModel::openSettings() {
    leave(QStringLiteral("/profile?tab=notifications"));
}

void NotificationsPopoverModel::leave(const std::optional<QString>& location) {
    // Read before `done`, whose listener drops this model. After the emit only locals are used.
    auto router = ref_.read(routerProvider);
    emit done();
    if (location) {
        router->go(*location);
    }
}

} // namespace zuvo::desktop
