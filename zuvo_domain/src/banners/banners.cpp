/*
 * Answers where a banner's tap leads by handing its optional target to the shared link helpers;
 * nothing is cached, so a changed target counts at once.
 */
#include "zuvo_domain/src/banners/banners.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

bool CampaignBanner::isTappable(const core::ZuvoDeepLink& links) const {
    return isFollowableTarget(targetUrl, links);
}

std::optional<QString> CampaignBanner::inAppTarget(const core::ZuvoDeepLink& links) const {
    return inAppLocation(targetUrl, links);
}

std::optional<QUrl> CampaignBanner::outsideTarget() const {
    return outsideLink(targetUrl);
}

} // namespace zuvo::domain
