#pragma once

#include "zuvo_core/src/routes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

// An in-app notification.
struct AppNotification {
    QString id{};
    QString title{};
    QString body{};
    QDateTime createdAt{}; // local
    QString type{};
    QString category{}; // labels in "notification_category"
    bool transactional = false;
    std::optional<QString> deepLink{}; // in-app or web link
    std::optional<QDateTime> readAt{}; // none: unread
    // The other entries: one JSON object in compact text, keys in the order they came.
    QByteArray data = QByteArrayLiteral("{}");

    bool isRead() const { return readAt.has_value(); }
    // The link resolves to an in-app location or is an http(s) link.
    bool hasFollowableLink(const core::ZuvoDeepLink& links) const;
    // Where the link leads inside the program, when it is one of ours.
    std::optional<QString> inAppTarget(const core::ZuvoDeepLink& links) const;
    // Otherwise the link to open outside the program, when it is an http(s) link.
    std::optional<QUrl> outsideLink() const;
};

struct NotificationFeed {
    QList<AppNotification> items{};
    int unread = 0;
};

// One row of the notification preferences.
struct NotificationSetting {
    QString category{};
    QString label{};
    bool push = false;
    bool optional = false; // the user may switch it off
};

} // namespace zuvo::domain
