#pragma once

#include "zuvo_core/src/routes.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

struct CampaignBanner {
    qint64 id = 0;
    QString placement{}; // the slot it belongs to
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> targetUrl{};
    std::optional<QString> imageUrl{};

    // A target that resolves to an in-app location or is an http(s) link; anything else is
    // no link.
    bool isTappable(const core::ZuvoDeepLink& links) const;
    // Where a tap leads inside the program, when the target is one of ours.
    std::optional<QString> inAppTarget(const core::ZuvoDeepLink& links) const;
    // Otherwise the target to open outside the program, when it is an http(s) link.
    std::optional<QUrl> outsideTarget() const;
};

} // namespace zuvo::domain
