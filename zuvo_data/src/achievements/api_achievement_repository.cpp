#include "zuvo_data/src/achievements/api_achievement_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include <algorithm>

namespace zuvo::data {

Outcome<domain::BadgeBoard> ApiAchievementRepository::badges() {
    using Board = domain::BadgeBoard;
    return guarded<Board>([this]() -> QCoro::Task<Board> {
        auto pending = badgeApi_.meBadges();
        const auto reply = requireData(co_await std::move(pending));
        Board board;
        board.badges.reserve(reply.data.size());
        for (const auto& b : reply.data) {
            domain::AchievementBadge badge;
            badge.key = b.key;
            badge.title = b.title;
            badge.target = int(b.criteria.atLeast);
            badge.icon = b.icon;
            badge.tint = b.tint;
            badge.earned = b.earned;
            badge.earnedAt = optionalLocalDate(b.earnedAt);
            badge.progress = int(b.progress);
            badge.available = b.available;
            board.badges.append(badge);
        }
        // As the service counts them, not recounted.
        board.earnedCount = int(reply.meta.earnedCount);
        board.total = int(reply.meta.total);
        co_return board;
    });
}

Outcome<domain::StreakDetail> ApiAchievementRepository::streak() {
    using Detail = domain::StreakDetail;
    return guarded<Detail>([this]() -> QCoro::Task<Detail> {
        auto pending = streakApi_.meStreak();
        const auto r = requireData(co_await std::move(pending)).data;
        Detail d;
        d.currentDays = int(r.currentDays);
        d.longestDays = int(r.longestDays);
        d.lastActiveDate = optionalLocalDate(r.lastActiveDate);
        d.isLive = r.isLive;
        d.goalMinutes = int(r.goalMinutes);
        for (const auto& day : r.week) {
            d.week.append({int(day.weekday), int(day.minutesWatched), int(day.lessonsCompleted),
                           day.goalMet, day.isToday, day.isFuture});
        }
        co_return d;
    });
}

Outcome<int> ApiAchievementRepository::setGoal(int minutes) {
    return guarded<int>([this, minutes]() -> QCoro::Task<int> {
        api::MeGoalUpdateRequest request;
        request.dailyMinutes = std::clamp(minutes, minGoalMinutes, maxGoalMinutes);
        auto pending = streakApi_.meGoalUpdate(std::move(request));
        co_return int(requireData(co_await std::move(pending)).data.goalMinutes);
    });
}

} // namespace zuvo::data
