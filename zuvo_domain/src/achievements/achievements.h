#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zuvo::domain {

struct AchievementBadge {
    QString key{};
    QString title{};
    int target = 0; // how many earn the badge
    QString icon{};
    QString tint{};
    bool earned = false;
    std::optional<QDateTime> earnedAt{}; // local
    int progress = 0;
    bool available = false;
};

struct BadgeBoard {
    QList<AchievementBadge> badges{};
    int earnedCount = 0;
    int total = 0;
};

// One day of the streak week.
struct StreakDay {
    int weekday = 0; // as the service numbers it
    int minutesWatched = 0;
    int lessonsCompleted = 0;
    bool goalMet = false;
    bool isToday = false;
    bool isFuture = false;
};

struct StreakDetail {
    int currentDays = 0;
    int longestDays = 0;
    std::optional<QDateTime> lastActiveDate{}; // local
    bool isLive = false;
    int goalMinutes = 0;
    QList<StreakDay> week{};

    StreakDetail withGoalMinutes(int minutes) const {
        StreakDetail copy = *this;
        copy.goalMinutes = minutes;
        return copy;
    }
};

} // namespace zuvo::domain
