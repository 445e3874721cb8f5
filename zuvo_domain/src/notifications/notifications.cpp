#include "zuvo_domain/src/notifications/notifications.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

bool AppNotification::hasFollowableLink() const {
    return isFollowableTarget(deepLink);
}

std::optional<QString> AppNotification::inAppTarget() const {
    return inAppLocation(deepLink);
}

std::optional<QUrl> AppNotification::outsideLink() const {
    return domain::outsideLink(deepLink);
}

} // namespace zuvo::domain
