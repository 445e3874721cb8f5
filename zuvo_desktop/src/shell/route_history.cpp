/*
 * Keeps a browser-like list of locations with index_ on the current one: record() writes after it,
 * while back() and forward() only move it.
 */
#include "zuvo_desktop/src/shell/route_history.h"

namespace zuvo::desktop {

void DesktopRouteHistory::record(const QString& location) {
    if (index_ >= 0 && entries_.at(index_) == location) {
        return;
    }
    // With A, B, C and index_ at 1, recording D drops C and leaves A, B, D with index_ 2.
    entries_.erase(entries_.begin() + (index_ + 1), entries_.end());
    entries_.append(location);
    index_ = int(entries_.size()) - 1;
    // The 51st entry pushes out the oldest, and index_ falls from 50 to 49 to stay on the newest.
    if (entries_.size() > kLimit) {
        entries_.removeFirst();
        --index_;
    }
    emit changed();
}

std::optional<QString> DesktopRouteHistory::back() {
    if (index_ < 1) {
        return std::nullopt;
    }
    --index_;
    emit changed();
    return entries_.at(index_);
}

std::optional<QString> DesktopRouteHistory::forward() {
    if (index_ < 0 || index_ >= int(entries_.size()) - 1) {
        return std::nullopt;
    }
    ++index_;
    emit changed();
    return entries_.at(index_);
}

} // namespace zuvo::desktop
