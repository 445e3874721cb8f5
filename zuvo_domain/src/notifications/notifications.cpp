/*
 * Answers link questions about a notification by handing its deepLink to the shared link
 * functions, keeping no link rules here.
 */
#include "zuvo_domain/src/notifications/notifications.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

bool AppNotification::hasFollowableLink(const core::ZuvoDeepLink& links) const {
    return isFollowableTarget(deepLink, links);
}

std::optional<QString> AppNotification::inAppTarget(const core::ZuvoDeepLink& links) const {
    return inAppLocation(deepLink, links);
}

std::optional<QUrl> AppNotification::outsideLink() const {
    // The qualifier is needed: unqualified, the name would find this member function instead.
    return domain::outsideLink(deepLink);
}

} // namespace zuvo::domain
