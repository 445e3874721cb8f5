#pragma once

#include "zuvo_feature_profile/src/achievements_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::profile {

// "/achievements": the streak, the daily goal and every badge.
class AchievementsActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::profile::AchievementsModel* model READ model CONSTANT)
public:
    AchievementsActions(ui::PageHost& host);
    AchievementsModel* model() const { return model_; }

private:
    AchievementsModel* model_ = nullptr;
};

} // namespace zuvo::feature::profile
