#pragma once

#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"
#include "zuvo_desktop/src/shell/search/search_overlay.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::desktop {

// The panels the window shows over everything: the bell's popover and the global search. Each has a
// model while it is open and none otherwise.
class DesktopOverlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by desktopOverlaysProvider")
    Q_PROPERTY(zuvo::desktop::NotificationsPopoverModel* notifications READ notifications NOTIFY
                   notificationsChanged)
    Q_PROPERTY(zuvo::desktop::SearchOverlayModel* search READ search NOTIFY searchChanged)
    // Where the popover's top goes: 6 below the top bar it was opened from.
    Q_PROPERTY(qreal notificationsTop READ notificationsTop NOTIFY notificationsChanged)

public:
    explicit DesktopOverlays(state::Ref ref, QObject* parent = nullptr);
    ~DesktopOverlays() override;

    NotificationsPopoverModel* notifications() const { return notifications_; }
    SearchOverlayModel* search() const { return search_; }
    qreal notificationsTop() const { return notificationsTop_; }

    // Below the top bar whose bottom edge is `barBottom` (window coordinates); below the
    // chrome's usual bar when that is not known (negative). Nothing while it is open already.
    Q_INVOKABLE void openNotifications(qreal barBottom = -1);
    Q_INVOKABLE void closeNotifications();
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void closeSearch();

signals:
    void notificationsChanged();
    void searchChanged();

private:
    state::Ref ref_;
    QPointer<NotificationsPopoverModel> notifications_;
    QPointer<SearchOverlayModel> search_;
    qreal notificationsTop_ = 0;
};

extern const state::Provider<std::shared_ptr<DesktopOverlays>> desktopOverlaysProvider;

} // namespace zuvo::desktop
