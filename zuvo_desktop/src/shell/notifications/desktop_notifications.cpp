/*
 * Polls the repository for the notification feed, keeps the latest answer as one state object and
 * toasts unread newcomers. refresh() replaces the whole state, while mark() patches the held copy
 * once the service has confirmed. Both end in publish(), whose signal the provider passes to its
 * subscribers. After every wait they check that the controller still exists and is live, so late
 * answers are dropped.
 */
#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/providers/core_providers.h"

#include <QDateTime>
#include <QPointer>
#include <QUrl>

namespace zuvo::desktop {

const QStringList& notificationCategories() {
    static const QStringList codes{QStringLiteral("learning"), QStringLiteral("workshop"),
                                   QStringLiteral("order"),    QStringLiteral("wallet"),
                                   QStringLiteral("support"),  QStringLiteral("content")};
    return codes;
}

std::optional<QString> notificationRoute(const domain::AppNotification& notification) {
    const QString link = notification.deepLink.value_or(QString());
    // A missing link and an empty one are treated alike. Strict parsing turns away a malformed
    // link before it is resolved to a location.
    if (link.isEmpty() || !QUrl(link, QUrl::StrictMode).isValid()) {
        return std::nullopt;
    }
    return BuildSettings::siteLinks().resolve(link);
}

QList<NotificationGroup> groupNotifications(const QList<domain::AppNotification>& items) {
    const QStringList& known = notificationCategories();
    QList<NotificationGroup> buckets;
    for (const QString& code : known) {
        buckets.append({code, {}});
    }
    // The catch-all bucket sits last, at index known.size(). With the six known codes "wallet"
    // goes to bucket 3, while an unknown code gives -1 and goes to bucket 6. Items keep their
    // incoming order within a bucket.
    buckets.append({QString(), {}});
    for (const auto& n : items) {
        const qsizetype at = known.indexOf(n.category);
        buckets[at < 0 ? known.size() : at].items.append(n);
    }
    QList<NotificationGroup> out;
    for (auto& b : buckets) {
        // Empty buckets are left out, so a view never gets a heading without rows.
        if (!b.items.isEmpty()) {
            out.append(std::move(b));
        }
    }
    return out;
}

DesktopNotificationsController::DesktopNotificationsController(state::Ref ref, int pollMs,
                                                               QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    poll_.setInterval(pollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { core::runDetached(refresh(), "poll"); });
    poll_.start();
    // The timer first fires after a full interval, so the first request is made by hand.
    core::runDetached(refresh(), "first poll");
}

void DesktopNotificationsController::dispose() {
    disposed_ = true;
    poll_.stop();
}

void DesktopNotificationsController::publish(DesktopNotificationsState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> DesktopNotificationsController::refresh() {
    QPointer<DesktopNotificationsController> self(this);
    // Only the newest request may publish. If a poll holds number 5 and opening the popover starts
    // number 6, the answer to 5 is dropped even when it arrives last.
    const auto generation = ++generation_;
    auto repository = ref_.read(notificationRepositoryProvider);
    auto feedTask = repository->notifications();
    const auto result = co_await std::move(feedTask);
    if (!self || !self->live() || generation != self->generation_) {
        co_return;
    }
    if (result.isOk()) {
        const auto& feed = result.value();
        announce(feed.items);
        publish({feed.items, feed.unread, false, nullptr});
    } else {
        // A failure keeps the items and count already held, so the list stays on screen beside the
        // error.
        publish({state_.items, state_.unreadCount, false, result.failure()});
    }
}

void DesktopNotificationsController::announce(const QList<domain::AppNotification>& items) {
    QList<domain::AppNotification> fresh;
    QSet<QString> ids;
    for (const auto& n : items) {
        if (!seen_.contains(n.id)) {
            fresh.append(n);
        }
        ids.insert(n.id);
    }
    // The set is replaced, not extended, so it stays as small as the feed. An id that drops out
    // and later returns counts as new again.
    seen_ = std::move(ids);
    // The first successful answer only fills the set; otherwise the whole unread backlog would be
    // toasted at start. A failed poll does not get here, so it does not use up this step.
    if (!primed_) {
        primed_ = true;
        return;
    }
    // At most three toasts per answer, and read items do not use up a place. Of five new items
    // with the first already read, the second to fourth are toasted and the fifth appears only in
    // the list.
    int toasted = 0;
    for (const auto& n : fresh) {
        if (toasted == 3) {
            break;
        }
        if (!n.isRead()) {
            toast(n);
            ++toasted;
        }
    }
}

void DesktopNotificationsController::toast(const domain::AppNotification& notification) {
    DesktopToaster::Action onClick;
    if (const auto route = notificationRoute(notification)) {
        // The click may come long after the toast was shown, when the controller may be gone, so
        // the action holds a guarded pointer. open() then checks that it is still live.
        onClick = [self = QPointer(this), location = *route] {
            if (self) {
                self->open(location);
            }
        };
    }
    try {
        auto toaster = ref_.read(desktopToasterProvider);
        core::runDetached(toaster->show(notification.title, notification.body, std::move(onClick)),
                          "toast");
    } catch (...) { // no toaster: the list still shows it
    }
}

void DesktopNotificationsController::open(const QString& location) {
    if (live()) {
        ref_.read(routerProvider)->go(location);
    }
}

QCoro::Task<> DesktopNotificationsController::markRead(QString id) {
    auto markTask = mark(QList<QString>{std::move(id)});
    co_await std::move(markTask);
}

QCoro::Task<> DesktopNotificationsController::markAllRead() {
    auto markTask = mark(std::nullopt);
    co_await std::move(markTask);
}

// No ids means every notification, whereas an empty list would match none of the held ones.
QCoro::Task<> DesktopNotificationsController::mark(std::optional<QList<QString>> ids) {
    QPointer<DesktopNotificationsController> self(this);
    auto repository = ref_.read(notificationRepositoryProvider);
    auto markTask = repository->markRead(ids);
    const auto result = co_await std::move(markTask);
    // A failed mark publishes nothing, so the items stay unread on screen.
    if (!self || !self->live() || !result.isOk()) {
        co_return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    auto items = state_.items;
    for (auto& n : items) {
        // Items that were read earlier keep their original time.
        if ((!ids || ids->contains(n.id)) && !n.readAt) {
            n.readAt = now;
        }
    }
    // The unread count is taken from the service's answer, because the held items may be only part
    // of the whole.
    publish({std::move(items), int(result.value()), false, nullptr});
}

const state::Provider<std::shared_ptr<DesktopNotificationsController>> desktopNotificationsProvider{
    "desktopNotificationsProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<DesktopNotificationsController>(
            ref, ref.read(notificationPollMsProvider));
        ref.notifyOn(controller.get(), &DesktopNotificationsController::stateChanged);
        // A weak pointer, so that the callback does not itself keep the controller alive.
        ref.onDispose([weak = std::weak_ptr(controller)] {
            if (auto c = weak.lock()) {
                c->dispose();
            }
        });
        return controller;
    }};

QString NotificationCopy::group(const QString& category) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("learning"), QStringLiteral("یادگیری")},
        {QStringLiteral("workshop"), QStringLiteral("کارگاه‌ها")},
        {QStringLiteral("order"), QStringLiteral("سفارش‌ها")},
        {QStringLiteral("wallet"), QStringLiteral("کیف پول")},
        {QStringLiteral("support"), QStringLiteral("پشتیبانی")},
        {QStringLiteral("content"), QStringLiteral("مطالب و پیشنهادها")},
    };
    // The empty code of the catch-all group is not in the table either, so it gets this label too.
    return labels.value(category, QStringLiteral("سایر"));
}

} // namespace zuvo::desktop
