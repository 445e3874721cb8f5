#pragma once

#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::profile {

// The streak's head: the days in a row, whether it is alive, the longest run.
class StreakCard {
    Q_GADGET
    QML_VALUE_TYPE(streakCard)
    ZUVO_ROW_FIELD(QString, current){};
    ZUVO_ROW_FIELD(bool, alive) = false;
    ZUVO_ROW_FIELD(QString, longest){};

public:
    friend bool operator==(const StreakCard&, const StreakCard&) = default;
};

// The daily goal: its minutes, their text and their place among the choices (-1 for none).
class GoalCard {
    Q_GADGET
    QML_VALUE_TYPE(goalCard)
    ZUVO_ROW_FIELD(int, minutes) = 0;
    ZUVO_ROW_FIELD(QString, value){};
    ZUVO_ROW_FIELD(int, selected) = -1;

public:
    friend bool operator==(const GoalCard&, const GoalCard&) = default;
};

// A day of the streak week; `look` is "future", "goalMet", "active" or "idle", `number` empty
// for a day to come.
class StreakDayCard {
    Q_GADGET
    ZUVO_ROW_FIELD(int, weekday) = 0;
    ZUVO_ROW_FIELD(QString, letter){};
    ZUVO_ROW_FIELD(QString, number){};
    ZUVO_ROW_FIELD(QString, look){};
    ZUVO_ROW_FIELD(bool, today) = false;

public:
    QString rowKey() const { return QString::number(weekday); }
};

// A badge with its caption on the achievements page and on the profile's tab, and the
// dashboard's hover text (empty for none).
class AchievementBadgeCard {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, icon){};
    ZUVO_ROW_FIELD(QString, tint){};
    ZUVO_ROW_FIELD(bool, earned) = false;
    ZUVO_ROW_FIELD(QString, caption){};
    ZUVO_ROW_FIELD(QString, tabCaption){};
    ZUVO_ROW_FIELD(QString, semantic){};
    ZUVO_ROW_FIELD(QString, tooltip){};

public:
    QString rowKey() const { return key; }
};

// Everything the achievements views show but the days and the badges.
class AchievementsHeader {
    Q_GADGET
    QML_VALUE_TYPE(achievementsHeader)
    ZUVO_ROW_FIELD(bool, hasStreak) = false;
    ZUVO_ROW_FIELD(bool, hasBoard) = false;
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, savingGoal) = false;
    ZUVO_ROW_FIELD(bool, goalFailed) = false;
    ZUVO_ROW_FIELD(zuvo::feature::profile::StreakCard, streak){};
    ZUVO_ROW_FIELD(zuvo::feature::profile::GoalCard, goal){};
    ZUVO_ROW_FIELD(QList<QString>, goalLabels){};
    ZUVO_ROW_FIELD(QList<int>, goalChoices){};
    ZUVO_ROW_FIELD(QString, earned){};

public:
    friend bool operator==(const AchievementsHeader&, const AchievementsHeader&) = default;
};

struct AchievementsContent {
    AchievementsHeader header{};
    QList<StreakDayCard> days{};
    QList<AchievementBadgeCard> badges{};
};

// What the achievements page and the profile's badges tab draw of the achievements state.
AchievementsContent achievementsView(const AchievementsState& state);

} // namespace zuvo::feature::profile
