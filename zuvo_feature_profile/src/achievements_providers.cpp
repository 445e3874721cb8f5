#include "zuvo_feature_profile/src/achievements_providers.h"

#include "zuvo_core/src/fa.h"

#include "zuvo_core/src/detached.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace zuvo::feature::profile {

AchievementsController::AchievementsController(state::Ref ref) : ref_(std::move(ref)) {
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "achievements load"); });
}

void AchievementsController::publish(AchievementsState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> AchievementsController::refresh() {
    QPointer<AchievementsController> self(this);
    publish({});
    auto repository = ref_.read(achievementRepositoryProvider);
    // Both requests are under way before either is awaited.
    auto streakTask = repository->streak();
    auto badgesTask = repository->badges();
    auto streak = co_await std::move(streakTask);
    auto board = co_await std::move(badgesTask);
    if (!self || released_) {
        co_return;
    }
    if (streak.isErr()) {
        publish({std::nullopt, std::nullopt, false, streak.failure(), false, false});
    } else if (board.isErr()) {
        publish({std::nullopt, std::nullopt, false, board.failure(), false, false});
    } else {
        publish(
            {std::move(streak).value(), std::move(board).value(), false, nullptr, false, false});
    }
}

QCoro::Task<> AchievementsController::setGoal(int minutes) {
    if (!state_.streak || state_.savingGoal) {
        co_return;
    }
    const int wanted = std::clamp(minutes, 5, 480);
    if (wanted == state_.streak->goalMinutes) {
        co_return;
    }
    QPointer<AchievementsController> self(this);
    const domain::StreakDetail remembered = *state_.streak;
    publish({remembered, state_.board, false, nullptr, true, false});
    auto repository = ref_.read(achievementRepositoryProvider);
    auto goalTask = repository->setGoal(wanted);
    auto result = co_await std::move(goalTask);
    if (!self || released_) {
        co_return;
    }
    if (result.isOk()) {
        publish({remembered.withGoalMinutes(result.value()), state_.board, false, nullptr, false,
                 false});
    } else {
        publish({remembered, state_.board, false, nullptr, false, true});
    }
}

QString AchievementsCopy::earnedOf(qint64 a, qint64 b) {
    return core::Fa::number(a) + QStringLiteral(" از ") + core::Fa::number(b);
}

QList<QList<domain::AchievementBadge>> rowsOfThree(const QList<domain::AchievementBadge>& badges) {
    QList<QList<domain::AchievementBadge>> rows;
    for (qsizetype i = 0; i < badges.size(); i += 3) {
        rows.append(badges.mid(i, 3));
    }
    return rows;
}

} // namespace zuvo::feature::profile
