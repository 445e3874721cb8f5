/*
 * Loads the streak and the badge board, saves the daily goal, and derives the Persian texts, day
 * looks and badge rows shown for them. The controller keeps one state that publish() replaces
 * whole before signalling. refresh() resets it and then fills in both results or one failure,
 * while setGoal() needs a loaded streak to work on. Both check after their awaits that the
 * controller is still in use before touching it.
 */
#include "zuvo_feature_profile/src/achievements_providers.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

#include "zuvo_core/src/detached.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace zuvo::feature::profile {

AchievementsController::AchievementsController(state::Ref ref) : ref_(std::move(ref)) {
    // The zero timer puts the first load off until the event loop runs, after construction. With
    // this as context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "achievements load"); });
}

void AchievementsController::publish(AchievementsState next) {
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> AchievementsController::refresh() {
    // Becomes null if the controller is destroyed while the coroutine is suspended, so it must be
    // tested before any member is used.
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
    // The state gets both results or neither: one failure discards the other's success, and the
    // streak's failure is the one reported when both fail.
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
    // Clamped before the comparison, so with a goal of 480 a request for 600 becomes 480 and sends
    // nothing.
    const int wanted = std::clamp(minutes, 5, 480);
    if (wanted == state_.streak->goalMinutes) {
        co_return;
    }
    QPointer<AchievementsController> self(this);
    // A copy, because publish() replaces state_ and both outcomes below are rebuilt from this
    // streak.
    const domain::StreakDetail remembered = *state_.streak;
    // The old goal stays in the state while saving. Success puts in the minutes the repository
    // returned, not the ones asked for.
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
        // The failed save is told by its flag alone; failure stays null and the loaded content
        // remains.
        publish({remembered, state_.board, false, nullptr, false, true});
    }
}

QString AchievementsCopy::earnedOf(qint64 a, qint64 b) {
    return core::Fa::number(a) + QStringLiteral(" از ") + core::Fa::number(b);
}

QString AchievementsCopy::longest(int days) {
    return QStringLiteral("بیشترین: ") + core::Fa::counted(days, QStringLiteral("روز"));
}

QString AchievementsCopy::goalValue(int minutes) {
    return core::Fa::counted(minutes, QStringLiteral("دقیقه"));
}

QString AchievementsCopy::weekdayLetter(int index) {
    static const QStringList letters{QStringLiteral("ش"), QStringLiteral("ی"), QStringLiteral("د"),
                                     QStringLiteral("س"), QStringLiteral("چ"), QStringLiteral("پ"),
                                     QStringLiteral("ج")};
    // An index outside the week takes the nearest end, so 9 gives the letter of 6.
    return letters[std::clamp(index, 0, 6)];
}

// The first matching case wins: an earned badge shows its date or nothing, even if it is marked
// unavailable. Progress is shown only for targets above 1, as in 3 of 10; an unearned single-step
// badge has a text on the tab alone.
QString AchievementsCopy::caption(const domain::AchievementBadge& badge, bool onTab) {
    if (badge.earned) {
        return badge.earnedAt ? core::FaDate::full(*badge.earnedAt) : QString();
    }
    if (!badge.available) {
        return QStringLiteral("هنوز قابل کسب نیست");
    }
    if (badge.target > 1) {
        return earnedOf(badge.progress, badge.target);
    }
    return onTab ? QStringLiteral("هنوز کسب نشده") : QString();
}

QString AchievementsCopy::semanticLabel(const domain::AchievementBadge& badge) {
    const QString sep = QStringLiteral("، ");
    QString out =
        badge.title + sep +
        (badge.earned ? QStringLiteral("کسب‌شده") : QStringLiteral("کسب‌نشده"));
    // The page caption is used because the tab's would say "not earned" a second time for a
    // single-step badge.
    const QString shown = caption(badge, false);
    if (!shown.isEmpty()) {
        out += sep + shown;
    }
    return out;
}

int goalChoiceIndex(int minutes) {
    const auto* end = std::end(goalChoices);
    const auto* at = std::find(std::begin(goalChoices), end, minutes);
    return at == end ? -1 : int(at - std::begin(goalChoices));
}

// The order decides: a day that met its goal also has activity, so goalMet is tested before
// active.
StreakDayLook dayLook(const domain::StreakDay& day) {
    if (day.isFuture) {
        return StreakDayLook::future;
    }
    if (day.goalMet) {
        return StreakDayLook::goalMet;
    }
    if (day.minutesWatched > 0 || day.lessonsCompleted > 0) {
        return StreakDayLook::active;
    }
    return StreakDayLook::idle;
}

namespace {

// n must be positive or the loop never advances. The last row may be short: 7 badges in threes
// give rows of 3, 3 and 1, and no badges give no rows.
QList<QList<domain::AchievementBadge>> rowsOf(const QList<domain::AchievementBadge>& badges,
                                              qsizetype n) {
    QList<QList<domain::AchievementBadge>> rows;
    for (qsizetype i = 0; i < badges.size(); i += n) {
        rows.append(badges.mid(i, n));
    }
    return rows;
}

} // namespace

QList<QList<domain::AchievementBadge>> rowsOfThree(const QList<domain::AchievementBadge>& badges) {
    return rowsOf(badges, 3);
}

QList<QList<domain::AchievementBadge>> rowsOfFour(const QList<domain::AchievementBadge>& badges) {
    return rowsOf(badges, 4);
}

} // namespace zuvo::feature::profile
