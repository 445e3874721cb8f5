/*
 * Holds the analytics choice, off until set, and an optional opt-out time.
 */
#pragma once

#include <QDateTime>
#include <optional>

namespace zuvo::domain {

struct PrivacySettings {
    bool analyticsEnabled = false;
    std::optional<QDateTime> optedOutAt{}; // as parsed
};

} // namespace zuvo::domain
