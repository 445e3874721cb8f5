#pragma once

// The signed-in learner's in-app notifications for the desktop shell: polled, toasted when new
// and unread, marked read, grouped by category for the bell's popover.

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/notifications/notifications.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

struct NotificationGroup {
    QString category; // one of the known codes, or empty for all others
    QList<domain::AppNotification> items;
};

// The known category codes, in group order.
const QStringList& notificationCategories();
// The in-app location a notification's link leads to, or none.
std::optional<QString> notificationRoute(const domain::AppNotification& notification);
// Known categories in their order, then the others together under the empty code.
QList<NotificationGroup> groupNotifications(const QList<domain::AppNotification>& items);

struct DesktopNotificationsState {
    QList<domain::AppNotification> items{};
    int unreadCount = 0; // the service's count, over all pages
    bool loading = true; // until the first answer
    core::FailurePtr failure{};

    QList<NotificationGroup> groups() const { return groupNotifications(items); }
};

class DesktopNotificationsController : public QObject {
    Q_OBJECT
public:
    // Starts polling at once and every `pollMs`.
    DesktopNotificationsController(state::Ref ref, int pollMs, QObject* parent = nullptr);

    const DesktopNotificationsState& state() const { return state_; }

    QCoro::Task<> refresh();
    QCoro::Task<> markRead(QString id);
    QCoro::Task<> markAllRead();
    // Stops the poll; later answers are dropped.
    void dispose();

signals:
    void stateChanged();

private:
    bool live() const { return !disposed_ && ref_.isCurrent(); }
    void publish(DesktopNotificationsState next);
    QCoro::Task<> mark(std::optional<QList<QString>> ids);
    void announce(const QList<domain::AppNotification>& items);
    void toast(const domain::AppNotification& notification);
    void open(const QString& location);

    state::Ref ref_;
    DesktopNotificationsState state_;
    QTimer poll_;
    QSet<QString> seen_;
    bool primed_ = false;
    bool disposed_ = false;
    quint64 generation_ = 0;
};

// How often the bell asks; tests shorten it.
inline const auto notificationPollMsProvider =
    state::Provider<int>::withDefault("notificationPollMsProvider", 120'000);

extern const state::Provider<std::shared_ptr<DesktopNotificationsController>>
    desktopNotificationsProvider;

// The local label of a category code.
class NotificationCopy {
public:
    static QString group(const QString& category);
};

} // namespace zuvo::desktop
