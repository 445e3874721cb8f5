/*
 * Turns the badge, streak and daily goal calls into domain values. Each method hands `fetched` two
 * parts, the call to make and a function that reads its reply, so the conversions here hold no
 * error handling of their own. Counts are narrowed to int on the way, and dates that may be
 * missing pass through optionalLocalDate.
 */
#include "zuvo_data/src/achievements/api_achievement_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include <algorithm>

namespace zuvo::data {

namespace {

domain::AchievementBadge toBadge(const api::BadgeResource& b) {
    domain::AchievementBadge badge;
    badge.key = b.key;
    badge.title = b.title;
    // Of the criteria only the threshold is kept: atLeast 7 with progress 3 gives target 7 and
    // progress 3.
    badge.target = int(b.criteria.atLeast);
    badge.icon = b.icon;
    badge.tint = b.tint;
    badge.earned = b.earned;
    badge.earnedAt = optionalLocalDate(b.earnedAt);
    badge.progress = int(b.progress);
    badge.available = b.available;
    return badge;
}

domain::StreakDetail toStreak(const api::MeStreak200ResponseData& r) {
    domain::StreakDetail d;
    d.currentDays = int(r.currentDays);
    d.longestDays = int(r.longestDays);
    d.lastActiveDate = optionalLocalDate(r.lastActiveDate);
    d.isLive = r.isLive;
    d.goalMinutes = int(r.goalMinutes);
    for (const auto& day : r.week) {
        // Filled by position, so the order must follow that of the element type; two ints or two
        // flags swapped here would still compile.
        d.week.append({int(day.weekday), int(day.minutesWatched), int(day.lessonsCompleted),
                       day.goalMet, day.isToday, day.isFuture});
    }
    return d;
}

} // namespace

Outcome<domain::BadgeBoard> ApiAchievementRepository::badges() {
    return fetched<domain::BadgeBoard>(calling(badgeApi_, api::BadgeApi::meBadges),
                                       [](const auto& reply) {
                                           domain::BadgeBoard board;
                                           board.badges = mapEach(reply.data, toBadge);
                                           // As the service counts them, not recounted.
                                           board.earnedCount = int(reply.meta.earnedCount);
                                           board.total = int(reply.meta.total);
                                           return board;
                                       });
}

Outcome<domain::StreakDetail> ApiAchievementRepository::streak() {
    return fetched<domain::StreakDetail>(calling(streakApi_, api::StreakApi::meStreak),
                                         [](const auto& reply) { return toStreak(reply.data); });
}

Outcome<int> ApiAchievementRepository::setGoal(int minutes) {
    return fetched<int>(
        [this, minutes] {
            api::MeGoalUpdateRequest request;
            // A value out of range moves to the nearest end instead of failing: 3 goes out as 5,
            // 600 as 480, and 30 stays 30.
            request.dailyMinutes = std::clamp(minutes, minGoalMinutes, maxGoalMinutes);
            // The request is local to this lambda, so moving it away leaves the captured minutes
            // intact.
            return streakApi_.call(api::StreakApi::meGoalUpdate, std::move(request));
        },
        [](const auto& reply) { return int(reply.data.goalMinutes); });
}

} // namespace zuvo::data
