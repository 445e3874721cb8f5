/*
 * Opens and closes the two panels by creating and dropping their models; a panel counts as open
 * while its pointer is set. A model's own `done` reaches the same close method as a call from
 * outside, and a repeated open or close does nothing.
 */
#include "zuvo_desktop/src/shell/desktop_overlays.h"

namespace zuvo::desktop {

DesktopOverlays::DesktopOverlays(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {}

DesktopOverlays::~DesktopOverlays() = default;

void DesktopOverlays::openNotifications(qreal barBottom) {
    if (notifications_) {
        return;
    }
    // The header (46) and the top bar (64) of an unscaled window.
    constexpr qreal usualBarBottom = 110;
    constexpr qreal gap = 6;
    // A bar ending at 80 gives 86, an unknown one 110 + 6 = 116. It is set before the emit because
    // it shares the popover's change signal.
    notificationsTop_ = (barBottom >= 0 ? barBottom : usualBarBottom) + gap;
    notifications_ = new NotificationsPopoverModel(ref_, this);
    connect(notifications_, &NotificationsPopoverModel::done, this,
            &DesktopOverlays::closeNotifications);
    emit notificationsChanged();
}

void DesktopOverlays::closeNotifications() {
    if (!notifications_) {
        return;
    }
    // `done` is emitted from inside the model's own method, which still has to return, so the
    // deletion waits for the event loop.
    notifications_->deleteLater();
    notifications_ = nullptr;
    emit notificationsChanged();
}

void DesktopOverlays::openSearch() {
    if (search_) {
        return;
    }
    search_ = new SearchOverlayModel(ref_, this);
    connect(search_, &SearchOverlayModel::done, this, &DesktopOverlays::closeSearch);
    emit searchChanged();
}

void DesktopOverlays::closeSearch() {
    if (!search_) {
        return;
    }
    search_->deleteLater();
    search_ = nullptr;
    emit searchChanged();
}

const state::Provider<std::shared_ptr<DesktopOverlays>> desktopOverlaysProvider{
    "desktopOverlaysProvider",
    [](state::Ref& ref) { return std::make_shared<DesktopOverlays>(ref); }};

} // namespace zuvo::desktop
