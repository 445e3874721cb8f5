/*
 * Turns the achievements state into display-ready values and keeps a view model showing them. Each
 * notification from achievementsProvider runs follow(), which reads the controller afresh, passes
 * its state through achievementsView() and hands the result to show(). There the days and badges
 * go into list models, while the header is replaced only when it differs. User actions go the
 * other way, as detached tasks on the controller.
 */
#include "zuvo_feature_profile/src/achievements_model.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"

namespace zuvo::feature::profile {

using core::Fa;

namespace {

// Idle breaks out to the shared last return, so a value outside the enum reads as "idle" too.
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

// The streak and the board are filled independently: an absent one leaves its card at the defaults
// and its list empty, with hasStreak or hasBoard telling the two cases apart.
AchievementsContent achievementsView(const AchievementsState& state) {
    AchievementsContent out;
    AchievementsHeader& h = out.header;
    h.hasStreak = state.streak.has_value();
    h.hasBoard = state.board.has_value();
    h.loading = state.loading;
    h.savingGoal = state.savingGoal;
    h.goalFailed = state.goalFailed;
    // Labels and minutes are appended in step, so one index, such as goal.selected, fits both
    // lists.
    for (int minutes : goalChoices) {
        h.goalLabels.append(AchievementsCopy::goalValue(minutes));
        h.goalChoices.append(minutes);
    }
    if (state.streak) {
        const domain::StreakDetail& s = *state.streak;
        h.streak = {.current = Fa::number(s.currentDays),
                    .alive = s.isLive,
                    .longest = AchievementsCopy::longest(s.longestDays)};
        h.goal = {.minutes = s.goalMinutes,
                  .value = AchievementsCopy::goalValue(s.goalMinutes),
                  .selected = goalChoiceIndex(s.goalMinutes)};
        for (const domain::StreakDay& d : s.week) {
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

AchievementsViewModel::AchievementsViewModel(QObject* parent)
    : QObject(parent),
      days_([](const StreakDayCard& d) { return QString::number(d.weekday); }, this),
      badges_([](const AchievementBadgeCard& b) { return b.key; }, this) {}

void AchievementsViewModel::show(AchievementsContent content) {
    days_.set(std::move(content.days));
    badges_.set(std::move(content.badges));
    // The lists are already set here, so a handler of changed() finds them up to date with the
    // header. When only days or badges differ, this signal stays silent.
    if (!(content.header == header_)) {
        header_ = std::move(content.header);
        emit changed();
    }
}

AchievementsModel::AchievementsModel(std::optional<state::Ref> ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), view_(this) {
    if (ref_) {
        watching_ = ref_->subscribe(achievementsProvider, [this](const auto&) { follow(); });
    }
    follow();
}

void AchievementsModel::follow() {
    view_.show(
        achievementsView(ref_ ? ref_->read(achievementsProvider)->state() : AchievementsState{}));
    // Emitted even when the header is equal, because failure() is read from the controller and is
    // no part of the header.
    emit changed();
}

ui::ZuvoFailure AchievementsModel::failure() const {
    return ui::ZuvoFailure(ref_ ? ref_->read(achievementsProvider)->state().failure : nullptr);
}

void AchievementsModel::retry() {
    if (ref_) {
        core::runDetached(ref_->read(achievementsProvider)->refresh(), "achievements retry");
    }
}

void AchievementsModel::setGoal(int minutes) {
    if (ref_) {
        core::runDetached(ref_->read(achievementsProvider)->setGoal(minutes), "daily goal");
    }
}

} // namespace zuvo::feature::profile
