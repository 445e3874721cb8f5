#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"

#include <QVariantMap>

namespace zuvo::desktop {

state::Subscription followEnumLabels(const state::Ref& ref,
                                     std::function<void(const domain::EnumLabels&)> onChange) {
    return ref.subscribe(
        feature::catalog::enumLabelsProvider,
        [onChange = std::move(onChange)](const state::AsyncCellPtr<domain::EnumLabels>& cell) {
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
                           emit changed();
                       });
    auto controller = ref_.read(desktopNotificationsProvider);
    state_ = controller->state();
    labelsSubscription_ = followEnumLabels(ref_, [this](const domain::EnumLabels& labels) {
        labels_ = labels;
        emit changed();
    });
    core::runDetached(controller->refresh(), "popover refresh");
}

QVariantList NotificationsPopoverModel::groupRows(const DesktopNotificationsState& state,
                                                  const domain::EnumLabels& labels) {
    QVariantList out;
    for (const auto& group : state.groups()) {
        QVariantList rows;
        for (const auto& n : group.items) {
            rows.append(QVariantMap{{QStringLiteral("id"), n.id},
                                    {QStringLiteral("title"), n.title},
                                    {QStringLiteral("body"), n.body},
                                    {QStringLiteral("createdAt"), n.createdAt},
                                    {QStringLiteral("unread"), !n.isRead()},
                                    {QStringLiteral("routed"), notificationRoute(n).has_value()}});
        }
        const QString heading =
            labels.label(QStringLiteral("notification_category"), group.category)
                .value_or(NotificationCopy::group(group.category));
        out.append(
            QVariantMap{{QStringLiteral("heading"), heading}, {QStringLiteral("rows"), rows}});
    }
    return out;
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
    auto router = ref_.read(routerProvider);
    emit done();
    if (location) {
        router->go(*location);
    }
}

} // namespace zuvo::desktop
