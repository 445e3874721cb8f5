#include "zuvo_feature_profile/src/achievements_page.h"

#include "zuvo_feature_profile/src/achievements_model.h"
#include "zuvo_feature_profile/src/profile_pages.h"

namespace zuvo::feature::profile {

AchievementsActions::AchievementsActions(ui::PageHost& host)
    : ui::PageObject(host), model_(new AchievementsModel(ref(), this)) {}

const ui::PageType achievementsPage{
    "qrc:/qt/qml/Zuvo/Feature/Profile/AchievementsDesktopScreen.qml",
    &ui::makePage<AchievementsActions>};

} // namespace zuvo::feature::profile
