/*
 * Reduces the two optional flags of a version check to one verdict and offers the update address
 * only as far as outsideLink accepts it.
 */
#include "zuvo_domain/src/app_version/app_version.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

AppVersionStatus AppVersionStatus::fromFlags(std::optional<bool> updateAvailable,
                                             std::optional<bool> updateRequired,
                                             std::optional<QString> notes,
                                             std::optional<QString> url) {
    // An empty optional never equals true. Both flags false give upToDate, while false with an
    // absent flag gives unknown.
    AppUpdateVerdict verdict = AppUpdateVerdict::upToDate;
    if (updateRequired == true) {
        verdict = AppUpdateVerdict::updateRequired;
    } else if (updateAvailable == true) {
        verdict = AppUpdateVerdict::updateAvailable;
    } else if (!updateAvailable || !updateRequired) {
        verdict = AppUpdateVerdict::unknown;
    }
    return {verdict, std::move(notes), std::move(url)};
}

std::optional<QUrl> AppVersionStatus::updateLink() const {
    return outsideLink(url);
}

} // namespace zuvo::domain
