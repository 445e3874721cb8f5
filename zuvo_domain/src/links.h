#pragma once

#include "zuvo_core/src/routes.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

// The in-app location a link target leads to, when it is one of ours.
std::optional<QString> inAppLocation(const std::optional<QString>& target,
                                     const core::ZuvoDeepLink& links);
// The target as a link the system may open (https or http only); none for anything else.
std::optional<QUrl> outsideLink(const std::optional<QString>& target);
// The target leads somewhere: an in-app location, else an openable outside link.
bool isFollowableTarget(const std::optional<QString>& target, const core::ZuvoDeepLink& links);

} // namespace zuvo::domain
