/*
 * Turns the achievements state into the values the views draw: a header, the streak's days and the
 * badges. achievementsView first copies the flags and the goal choices, then fills the streak part
 * and the badge part, each only when its optional holds a value. Nothing is kept between calls.
 */
#include "zuvo_feature_profile/src/achievements_rows.h"

#include "zuvo_core/src/fa.h"

namespace zuvo::feature::profile {

using core::Fa;

namespace {

// idle leaves the switch for the last return, which also names a value outside the enum. With no
// default case, a compiler can warn when a new look is not handled.
QString lookName(StreakDayLook look) {
    switch (look) {
    case StreakDayLook::future:
        return QStringLiteral("future");
    case StreakDayLook::goalMet:
        return QStringLiteral("goalMet");
    case StreakDayLook::active:
        return QStringLiteral("active");
    case StreakDayLook::idle:
        break;
    }
    return QStringLiteral("idle");
}

} // namespace

AchievementsContent achievementsView(const AchievementsState& state) {
    AchievementsContent out;
    AchievementsHeader& h = out.header;
    h.hasStreak = state.streak.has_value();
    h.hasBoard = state.board.has_value();
    h.loading = state.loading;
    h.savingGoal = state.savingGoal;
    h.goalFailed = state.goalFailed;
    // Labels and minutes are appended in step, so one index fits both lists and the goal's
    // selected.
    for (int minutes : goalChoices) {
        h.goalLabels.append(AchievementsCopy::goalValue(minutes));
        h.goalChoices.append(minutes);
    }
    if (state.streak) {
        const domain::StreakDetail& s = *state.streak;
        h.streak = {.current = Fa::number(s.currentDays),
                    .alive = s.isLive,
                    .longest = AchievementsCopy::longest(s.longestDays)};
        // A goal of 30 minutes gets selected 4; one of 25 is not among the choices and gets -1.
        h.goal = {.minutes = s.goalMinutes,
                  .value = AchievementsCopy::goalValue(s.goalMinutes),
                  .selected = goalChoiceIndex(s.goalMinutes)};
        for (const domain::StreakDay& d : s.week) {
            // One look decides both fields: a future day gets an empty number, while an idle day
            // still gets its minutes as text.
            const StreakDayLook look = dayLook(d);
            out.days.append(
                {.weekday = d.weekday,
                 .letter = AchievementsCopy::weekdayLetter(d.weekday),
                 .number = look == StreakDayLook::future ? QString() : Fa::number(d.minutesWatched),
                 .look = lookName(look),
                 .today = d.isToday});
        }
    }
    if (state.board) {
        h.earned = AchievementsCopy::earnedOf(state.board->earnedCount, state.board->total);
        for (const domain::AchievementBadge& b : state.board->badges) {
            // tooltip is not set here and stays empty.
            out.badges.append({.key = b.key,
                               .title = b.title,
                               .icon = b.icon,
                               .tint = b.tint,
                               .earned = b.earned,
                               .caption = AchievementsCopy::caption(b, false),
                               .tabCaption = AchievementsCopy::caption(b, true),
                               .semantic = AchievementsCopy::semanticLabel(b)});
        }
    }
    return out;
}

} // namespace zuvo::feature::profile
