#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace zuvo::domain {

// The signed-in user.
struct UserProfile {
    QString id{}; // the offline downloads folder is named after it
    QString mobile{};
    bool profileCompleted = false;
    std::optional<QDateTime> memberSince{}; // as parsed
    std::optional<QString> name{};
    std::optional<QString> email{};
    std::optional<qint64> cityId{};
    QString tier{}; // labels in "user_tier"
    QString preferredPalette{};
};

// The answer to a one-time-code request.
struct OtpChallenge {
    std::chrono::seconds resendAfter{};
};

} // namespace zuvo::domain
