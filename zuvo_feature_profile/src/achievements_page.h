#pragma once

#include "zuvo_feature_profile/src/achievements_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::profile {

// The achievements as a page shows them: the header replaced whole, the days and the badges
// updated in place; it follows the achievements controller through the container, so one
// made anew for the next account is followed too. Without a container it stays on the
// loading skeleton.
class AchievementsFollower : public QObject {
    Q_OBJECT

public:
    explicit AchievementsFollower(std::optional<state::Ref> ref, QObject* parent = nullptr);

    const AchievementsHeader& header() const { return header_; }
    ui::GadgetListModel<StreakDayCard>* days() { return &days_; }
    ui::GadgetListModel<AchievementBadgeCard>* badges() { return &badges_; }
    ui::ZuvoFailure failure() const;

    void retry();
    void setGoal(int minutes);

signals:
    void changed();

private:
    void follow();

    std::optional<state::Ref> ref_;
    AchievementsHeader header_;
    ui::GadgetListModel<StreakDayCard> days_;
    ui::GadgetListModel<AchievementBadgeCard> badges_;
    state::Subscription watching_;
};

// The page object of AchievementsDesktopScreen ("/achievements"): the streak, the daily goal
// and every badge.
class AchievementsPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::profile::AchievementsHeader header READ header NOTIFY changed)
    // The week's StreakDayCard rows and the AchievementBadgeCard rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* days READ days CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* badges READ badges CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit AchievementsPage(ui::PageHost& host);

    AchievementsHeader header() const { return achievements_.header(); }
    ui::GadgetListModelBase* days() { return achievements_.days(); }
    ui::GadgetListModelBase* badges() { return achievements_.badges(); }
    ui::ZuvoFailure failure() const { return achievements_.failure(); }

    Q_INVOKABLE void retry() { achievements_.retry(); }
    Q_INVOKABLE void setGoal(int minutes) { achievements_.setGoal(minutes); }

signals:
    void changed();

private:
    AchievementsFollower achievements_;
};

} // namespace zuvo::feature::profile
