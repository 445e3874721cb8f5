#include "zuvo_feature_profile/src/achievements_model.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"

namespace zuvo::feature::profile {

using core::Fa;

namespace {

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

QVariantMap streakMap(const domain::StreakDetail& s) {
    QVariantList days;
    for (const domain::StreakDay& d : s.week) {
        const StreakDayLook look = dayLook(d);
        days.append(
            QVariantMap{{QStringLiteral("letter"), AchievementsCopy::weekdayLetter(d.weekday)},
                        {QStringLiteral("number"),
                         look == StreakDayLook::future ? QString() : Fa::number(d.minutesWatched)},
                        {QStringLiteral("look"), lookName(look)},
                        {QStringLiteral("today"), d.isToday}});
    }
    return {{QStringLiteral("current"), Fa::number(s.currentDays)},
            {QStringLiteral("alive"), s.isLive},
            {QStringLiteral("longest"), AchievementsCopy::longest(s.longestDays)},
            {QStringLiteral("days"), days}};
}

QVariantList badgeRows(const QList<QList<domain::AchievementBadge>>& rows, bool onTab) {
    QVariantList out;
    for (const auto& row : rows) {
        QVariantList tiles;
        for (const domain::AchievementBadge& b : row) {
            tiles.append(
                QVariantMap{{QStringLiteral("key"), b.key},
                            {QStringLiteral("title"), b.title},
                            {QStringLiteral("icon"), b.icon},
                            {QStringLiteral("tint"), b.tint},
                            {QStringLiteral("earned"), b.earned},
                            {QStringLiteral("caption"), AchievementsCopy::caption(b, onTab)},
                            {QStringLiteral("semantic"), AchievementsCopy::semanticLabel(b)}});
        }
        out.append(QVariant(tiles));
    }
    return out;
}

} // namespace

QVariantMap achievementsView(const AchievementsState& state) {
    QVariantList goalLabels;
    QVariantList choices;
    for (int minutes : goalChoices) {
        goalLabels.append(AchievementsCopy::goalValue(minutes));
        choices.append(minutes);
    }
    QVariantMap out{{QStringLiteral("hasStreak"), state.streak.has_value()},
                    {QStringLiteral("hasBoard"), state.board.has_value()},
                    {QStringLiteral("loading"), state.loading},
                    {QStringLiteral("savingGoal"), state.savingGoal},
                    {QStringLiteral("goalFailed"), state.goalFailed},
                    {QStringLiteral("goalLabels"), goalLabels},
                    {QStringLiteral("goalChoices"), choices}};
    if (state.streak) {
        out.insert(QStringLiteral("streak"), streakMap(*state.streak));
        const int goal = state.streak->goalMinutes;
        out.insert(QStringLiteral("goal"),
                   QVariantMap{{QStringLiteral("minutes"), goal},
                               {QStringLiteral("value"), AchievementsCopy::goalValue(goal)},
                               {QStringLiteral("selected"), goalChoiceIndex(goal)}});
    }
    if (state.board) {
        out.insert(QStringLiteral("earned"),
                   AchievementsCopy::earnedOf(state.board->earnedCount, state.board->total));
        out.insert(QStringLiteral("pageRows"), badgeRows(rowsOfThree(state.board->badges), false));
        out.insert(QStringLiteral("tabRows"), badgeRows(rowsOfFour(state.board->badges), true));
    }
    return out;
}

AchievementsModel::AchievementsModel(std::optional<state::Ref> ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    if (ref_) {
        watching_ = ref_->subscribe(achievementsProvider, [this](const auto&) { emit changed(); });
    }
}

QVariantMap AchievementsModel::view() const {
    return achievementsView(ref_ ? ref_->read(achievementsProvider)->state() : AchievementsState{});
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
