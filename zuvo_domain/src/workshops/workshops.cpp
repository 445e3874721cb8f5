/*
 * Applies a workshop's time and link rules to a moment given by the caller.
 */
#include "zuvo_domain/src/workshops/workshops.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

bool Workshop::isCountingDown(const QDateTime& now) const {
    if (joinUrl) {
        return false;
    }
    if (status != WorkshopStatus::scheduled && status != WorkshopStatus::live) {
        return false;
    }
    // The end itself no longer counts: at exactly endsAt() the countdown is over.
    return now < endsAt();
}

std::chrono::milliseconds Workshop::untilJoinable(const QDateTime& now) const {
    // Negative once the opening has passed, hence the clamp to zero.
    const qint64 left = now.msecsTo(joinOpensAt);
    return std::chrono::milliseconds(left > 0 ? left : 0);
}

std::optional<QUrl> Workshop::joinLink() const {
    return outsideLink(joinUrl);
}

} // namespace zuvo::domain
