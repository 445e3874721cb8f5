/*
 * Decides where a link target leads: an in-app location found by the deep link resolver, or a web
 * link for the system to open. isFollowableTarget tries them in that order and skips the second
 * once the first succeeds.
 */
#include "zuvo_domain/src/links.h"

#include "zuvo_core/src/outside_link.h"

namespace zuvo::domain {

std::optional<QString> inAppLocation(const std::optional<QString>& target,
                                     const core::ZuvoDeepLink& links) {
    if (!target || target->isEmpty()) {
        return std::nullopt;
    }
    return links.resolve(*target);
}

std::optional<QUrl> outsideLink(const std::optional<QString>& target) {
    if (!target || !core::isOpenableLink(*target)) {
        return std::nullopt;
    }
    // Strict parsing does not repair a malformed address, and would reject surrounding spaces,
    // hence the trim.
    return QUrl(target->trimmed(), QUrl::StrictMode);
}

bool isFollowableTarget(const std::optional<QString>& target, const core::ZuvoDeepLink& links) {
    return inAppLocation(target, links).has_value() || outsideLink(target).has_value();
}

} // namespace zuvo::domain
