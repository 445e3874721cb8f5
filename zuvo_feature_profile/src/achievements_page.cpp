/*
 * Backs the achievements page with a follower that mirrors the controller's state and a page
 * object that passes its signal on to QML. Each provider notification rebuilds the content, and
 * both lists and the header are in place before changed() goes out.
 */
#include "zuvo_feature_profile/src/achievements_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_profile/src/profile_pages.h"

namespace zuvo::feature::profile {

AchievementsFollower::AchievementsFollower(std::optional<state::Ref> ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), days_(this), badges_(this) {
    if (ref_) {
        watching_ = ref_->subscribe(achievementsProvider, [this](const auto&) { follow(); });
    }
    follow();
}

void AchievementsFollower::follow() {
    AchievementsContent content =
        achievementsView(ref_ ? ref_->read(achievementsProvider)->state() : AchievementsState{});
    days_.set(std::move(content.days));
    badges_.set(std::move(content.badges));
    // Replaced without a comparison, since changed() must go out anyway for failure(), which the
    // header does not carry.
    header_ = std::move(content.header);
    emit changed();
}

ui::ZuvoFailure AchievementsFollower::failure() const {
    return ui::ZuvoFailure(ref_ ? ref_->read(achievementsProvider)->state().failure : nullptr);
}

void AchievementsFollower::retry() {
    if (ref_) {
        core::runDetached(ref_->read(achievementsProvider)->refresh(), "achievements retry");
    }
}

void AchievementsFollower::setGoal(int minutes) {
    if (ref_) {
        core::runDetached(ref_->read(achievementsProvider)->setGoal(minutes), "daily goal");
    }
}

AchievementsPage::AchievementsPage(ui::PageHost& host)
    : ui::PageObject(host), achievements_(ref(), this) {
    // The follower has already run follow() in its constructor, before this connection, so the
    // first state is simply there when the properties are read.
    connect(&achievements_, &AchievementsFollower::changed, this, &AchievementsPage::changed);
}

const ui::PageType achievementsPage{
    "qrc:/qt/qml/Zuvo/Feature/Profile/AchievementsDesktopScreen.qml",
    &ui::makePage<AchievementsPage>};

} // namespace zuvo::feature::profile
