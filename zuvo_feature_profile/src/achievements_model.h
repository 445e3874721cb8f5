#pragma once

#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QVariantMap>
#include <optional>

namespace zuvo::feature::profile {

// What the achievements page and the profile's badges tab draw of the achievements state:
// hasStreak, hasBoard, loading, savingGoal, goalFailed;
// streak {current, alive, longest, days [{letter, number, look, today}]};
// goal {minutes, value, selected}, goalLabels, goalChoices; earned;
// pageRows (three a row) and tabRows (four a row) of
// {key, title, icon, tint, earned, caption, semantic}.
QVariantMap achievementsView(const AchievementsState& state);

// Follows the achievements controller through the container, so one made anew for the next
// account is followed too.
class AchievementsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)

public:
    // Without a container the page stays on its loading skeleton.
    AchievementsModel(std::optional<state::Ref> ref, QObject* parent = nullptr);

    QVariantMap view() const;
    ui::ZuvoFailure failure() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void setGoal(int minutes);

signals:
    void changed();

private:
    std::optional<state::Ref> ref_;
    state::Subscription watching_;
};

} // namespace zuvo::feature::profile
