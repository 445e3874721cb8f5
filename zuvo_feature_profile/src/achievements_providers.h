#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/achievements/achievement_repository.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

inline const auto achievementRepositoryProvider =
    state::Provider<std::shared_ptr<data::AchievementRepository>>::port(
        "achievementRepositoryProvider");

// The streak page and the badge board, both or neither.
struct AchievementsState {
    std::optional<domain::StreakDetail> streak{};
    std::optional<domain::BadgeBoard> board{};
    bool loading = true;
    core::FailurePtr failure{};
    bool savingGoal = false;
    bool goalFailed = false;
};

class AchievementsController : public QObject {
    Q_OBJECT

public:
    // Queues the first load.
    explicit AchievementsController(state::Ref ref);

    const AchievementsState& state() const { return state_; }

    // Asks for the streak and the badges together; one failure keeps neither.
    QCoro::Task<> refresh();
    // Held to 5..480 minutes; nothing before a load, during a save, or for the current goal.
    QCoro::Task<> setGoal(int minutes);

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    void publish(AchievementsState next);

    state::Ref ref_;
    AchievementsState state_;
    bool released_ = false;
};

// Created on first read, kept for the run; the session host resets it with the account.
inline const state::Provider<std::shared_ptr<AchievementsController>> achievementsProvider{
    "achievementsProvider", [](state::Ref& ref) {
        auto c = std::make_shared<AchievementsController>(ref);
        ref.notifyOn(c.get(), &AchievementsController::stateChanged);
        ref.onDispose([c] { c->release(); });
        return c;
    }};

class AchievementsCopy {
public:
    // Both grouped: "۴ از ۷".
    static QString earnedOf(qint64 a, qint64 b);
    // "بیشترین: ۱۲ روز"
    static QString longest(int days);
    // "۳۰ دقیقه"
    static QString goalValue(int minutes);
    // Saturday first; an index outside 0..6 takes the nearest end.
    static QString weekdayLetter(int index);
    // Under a badge: its earned date, why it cannot be earned yet, or its progress. On the
    // profile's tab a one-step badge not yet earned says so.
    static QString caption(const domain::AchievementBadge& badge, bool onTab);
    // The title, earned or not, then the page's caption when there is one.
    static QString semanticLabel(const domain::AchievementBadge& badge);
};

// The daily goals offered, in minutes.
inline constexpr int goalChoices[] = {5, 10, 15, 20, 30, 45, 60, 90, 120};
// The position of `minutes` among the choices, or -1.
int goalChoiceIndex(int minutes);

// How a day of the streak week is drawn, the first that holds.
enum class StreakDayLook { future, goalMet, active, idle };
StreakDayLook dayLook(const domain::StreakDay& day);

// Consecutive rows of at most three (four), the last one shorter.
QList<QList<domain::AchievementBadge>> rowsOfThree(const QList<domain::AchievementBadge>& badges);
QList<QList<domain::AchievementBadge>> rowsOfFour(const QList<domain::AchievementBadge>& badges);

} // namespace zuvo::feature::profile
