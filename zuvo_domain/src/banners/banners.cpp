#include "zuvo_domain/src/banners/banners.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

bool CampaignBanner::isTappable() const {
    return isFollowableTarget(targetUrl);
}

std::optional<QString> CampaignBanner::inAppTarget() const {
    return inAppLocation(targetUrl);
}

std::optional<QUrl> CampaignBanner::outsideTarget() const {
    return outsideLink(targetUrl);
}

} // namespace zuvo::domain
