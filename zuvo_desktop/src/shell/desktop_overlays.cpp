#include "zuvo_desktop/src/shell/desktop_overlays.h"

namespace zuvo::desktop {

DesktopOverlays::DesktopOverlays(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {}

DesktopOverlays::~DesktopOverlays() = default;

void DesktopOverlays::openNotifications() {
    if (notifications_) {
        return;
    }
    notifications_ = new NotificationsPopoverModel(ref_, this);
    connect(notifications_, &NotificationsPopoverModel::done, this,
            &DesktopOverlays::closeNotifications);
    emit notificationsChanged();
}

void DesktopOverlays::closeNotifications() {
    if (!notifications_) {
        return;
    }
    notifications_->deleteLater();
    notifications_ = nullptr;
    emit notificationsChanged();
}

const state::Provider<std::shared_ptr<DesktopOverlays>> desktopOverlaysProvider{
    "desktopOverlaysProvider",
    [](state::Ref& ref) { return std::make_shared<DesktopOverlays>(ref); }};

} // namespace zuvo::desktop
