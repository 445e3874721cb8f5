#pragma once

#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::profile {

// The streak's head: the days in a row, whether it is alive, the longest run.
class StreakCard {
    Q_GADGET
    QML_VALUE_TYPE(streakCard)
    Q_PROPERTY(QString current MEMBER current)
    Q_PROPERTY(bool alive MEMBER alive)
    Q_PROPERTY(QString longest MEMBER longest)
public:
    QString current{};
    bool alive = false;
    QString longest{};
    friend bool operator==(const StreakCard&, const StreakCard&) = default;
};

// The daily goal: its minutes, their text and their place among the choices (-1 for none).
class GoalCard {
    Q_GADGET
    QML_VALUE_TYPE(goalCard)
    Q_PROPERTY(int minutes MEMBER minutes)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(int selected MEMBER selected)
public:
    int minutes = 0;
    QString value{};
    int selected = -1;
    friend bool operator==(const GoalCard&, const GoalCard&) = default;
};

// A day of the streak week; `look` is "future", "goalMet", "active" or "idle", `number` empty
// for a day to come.
class StreakDayCard {
    Q_GADGET
    Q_PROPERTY(int weekday MEMBER weekday)
    Q_PROPERTY(QString letter MEMBER letter)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString look MEMBER look)
    Q_PROPERTY(bool today MEMBER today)
public:
    int weekday = 0;
    QString letter{}, number{}, look{};
    bool today = false;
};

// A badge with its caption on the achievements page and on the profile's tab, and the
// dashboard's hover text (empty for none).
class AchievementBadgeCard {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(bool earned MEMBER earned)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString tabCaption MEMBER tabCaption)
    Q_PROPERTY(QString semantic MEMBER semantic)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
public:
    QString key{}, title{}, icon{}, tint{};
    bool earned = false;
    QString caption{}, tabCaption{}, semantic{}, tooltip{};
};

// Everything the achievements views show but the days and the badges.
class AchievementsHeader {
    Q_GADGET
    QML_VALUE_TYPE(achievementsHeader)
    Q_PROPERTY(bool hasStreak MEMBER hasStreak)
    Q_PROPERTY(bool hasBoard MEMBER hasBoard)
    Q_PROPERTY(bool loading MEMBER loading)
    Q_PROPERTY(bool savingGoal MEMBER savingGoal)
    Q_PROPERTY(bool goalFailed MEMBER goalFailed)
    Q_PROPERTY(zuvo::feature::profile::StreakCard streak MEMBER streak)
    Q_PROPERTY(zuvo::feature::profile::GoalCard goal MEMBER goal)
    Q_PROPERTY(QList<QString> goalLabels MEMBER goalLabels)
    Q_PROPERTY(QList<int> goalChoices MEMBER goalChoices)
    Q_PROPERTY(QString earned MEMBER earned)
public:
    bool hasStreak = false;
    bool hasBoard = false;
    bool loading = true;
    bool savingGoal = false;
    bool goalFailed = false;
    StreakCard streak{};
    GoalCard goal{};
    QList<QString> goalLabels{};
    QList<int> goalChoices{};
    QString earned{};
    friend bool operator==(const AchievementsHeader&, const AchievementsHeader&) = default;
};

struct AchievementsContent {
    AchievementsHeader header{};
    QList<StreakDayCard> days{};
    QList<AchievementBadgeCard> badges{};
};

// What the achievements page and the profile's badges tab draw of the achievements state.
AchievementsContent achievementsView(const AchievementsState& state);

// The achievements as their views read them: typed values, and the days and badges as
// models updated in place on `show()`.
class AchievementsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by AchievementsModel")
    Q_PROPERTY(zuvo::feature::profile::AchievementsHeader header READ header NOTIFY changed)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* days READ days CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* badges READ badges CONSTANT)

public:
    explicit AchievementsViewModel(QObject* parent = nullptr);

    void show(AchievementsContent content);

    const AchievementsHeader& header() const { return header_; }
    ui::GadgetListModel<StreakDayCard>* days() { return &days_; }
    ui::GadgetListModel<AchievementBadgeCard>* badges() { return &badges_; }

signals:
    void changed();

private:
    AchievementsHeader header_;
    ui::GadgetListModel<StreakDayCard> days_;
    ui::GadgetListModel<AchievementBadgeCard> badges_;
};

// Follows the achievements controller through the container, so one made anew for the next
// account is followed too.
class AchievementsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page objects")
    Q_PROPERTY(zuvo::feature::profile::AchievementsViewModel* view READ view CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)

public:
    // Without a container the page stays on its loading skeleton.
    AchievementsModel(std::optional<state::Ref> ref, QObject* parent = nullptr);

    AchievementsViewModel* view() { return &view_; }
    ui::ZuvoFailure failure() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void setGoal(int minutes);

signals:
    void changed();

private:
    void follow();

    std::optional<state::Ref> ref_;
    AchievementsViewModel view_;
    state::Subscription watching_;
};

} // namespace zuvo::feature::profile
