/*
 * Joins the profile screen to the account's providers and to the settings and achievements
 * controllers. The constructor subscribes to the providers and turns their changes into
 * viewChanged, which refills the two lists through refresh() and has the hero read again. The
 * palette and channel controllers are held by the page, and their own signals are passed on.
 * Without a container the hero, lists, palette and channels fall back on default or empty values.
 */
#include "zuvo_feature_profile/src/profile_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_feature_profile/src/my_courses_controller.h"
#include "zuvo_feature_profile/src/profile_copy.h"
#include "zuvo_feature_profile/src/profile_pages.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/notifications_controller.h"

namespace zuvo::feature::profile {

namespace {

// Must follow the enum's order: tab() returns the enum's value while selectTab() and tabLabels()
// go by the position here.
constexpr ProfileTab allTabs[] = {ProfileTab::badges, ProfileTab::appearance,
                                  ProfileTab::notifications};

// Gives null for success. The repository comes by value so that the coroutine's frame owns a share
// of it while the answer is pending.
QCoro::Task<core::FailurePtr> saveProfile(std::shared_ptr<data::AuthRepository> auth,
                                          data::ProfileUpdate update) {
    auto saving = auth->updateProfile(std::move(update));
    auto result = co_await std::move(saving);
    co_return result.isErr() ? result.failure() : nullptr;
}

// A failed read gives an empty list, the same as an answer with no provinces.
QCoro::Task<QList<domain::Province>> provincesOf(std::shared_ptr<data::AddressRepository> address) {
    auto loading = address->provinces();
    auto result = co_await std::move(loading);
    co_return result.isOk() ? std::move(result).value() : QList<domain::Province>{};
}

QCoro::Task<QList<domain::City>> citiesOf(std::shared_ptr<data::AddressRepository> address,
                                          qint64 province, std::optional<QString> query) {
    auto searching = address->cities(province, std::move(query));
    auto result = co_await std::move(searching);
    co_return result.isOk() ? std::move(result).value() : QList<domain::City>{};
}

// The dialog's operations through the account's auth and address ports.
EditProfilePorts editProfilePorts(state::Ref ref) {
    // The lambdas capture the two repositories and not the container, so a form keeps the ones
    // that were current when it was opened.
    auto auth = ref.read(feature::auth::authRepositoryProvider);
    auto address = ref.read(cart::addressRepositoryProvider);
    return {[auth](std::optional<QString> name, std::optional<QString> email,
                   std::optional<qint64> cityId) {
                return saveProfile(auth, data::ProfileUpdate{std::move(name), std::move(email),
                                                             cityId, std::nullopt});
            },
            [address] { return provincesOf(address); },
            [address](qint64 province, std::optional<QString> query) {
                return citiesOf(address, province, std::move(query));
            }};
}

} // namespace

ProfilePage::ProfilePage(ui::PageHost& host)
    : ui::PageObject(host), courses_(this), account_(this) {
    // The open tab is part of the location, so a change of location is announced as a change of
    // tab.
    connect(this, &ui::PageObject::locationChanged, this, &ProfilePage::tabChanged);
    // Qt calls slots in the order they were connected, so the lists are already refilled when
    // later listeners of viewChanged run.
    connect(this, &ProfilePage::viewChanged, this, &ProfilePage::refresh);
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) { emit viewChanged(); };
        watching_.push_back(ref->subscribe(profileUserProvider, changed));
        watching_.push_back(ref->subscribe(profileLabelsProvider, changed));
        watching_.push_back(ref->subscribe(profileStatsProvider, changed));
        // Through the container, so a controller made anew for the next account is followed.
        watching_.push_back(ref->subscribe(myCoursesProvider, changed));
        // This controller and the channels' one are read once and held for the page's life, unlike
        // the courses controller, which is read through the container each time.
        palette_ = ref->read(settings::paletteProvider);
        connect(palette_.get(), &settings::PaletteController::stateChanged, this,
                &ProfilePage::paletteChanged);
        channels_ = ref->read(settings::notificationSettingsProvider);
        connect(channels_.get(), &settings::NotificationSettingsController::stateChanged, this,
                &ProfilePage::channelsChanged);
    }
    // The first fill, from what the providers hold now; without a container it leaves both lists
    // empty.
    refresh();
}

// The default course state passed for a guest says loading; profileHero() masks that by the
// missing profile, so only the hero made without a container shows courses as loading.
ProfileHero ProfilePage::hero() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {};
    }
    const auto profile = ref->read(profileUserProvider);
    // A guest's courses are not asked for: there is no session to have ended.
    return profileHero(profile, ref->read(profileLabelsProvider), ref->read(profileStatsProvider),
                       profile ? ref->read(myCoursesProvider)->state() : MyCoursesState{});
}

// Sets both lists whole. A missing profile empties them, so one account's rows do not outlast its
// sign-out.
void ProfilePage::refresh() {
    const auto& ref = this->ref();
    const auto profile = ref ? ref->read(profileUserProvider) : std::nullopt;
    courses_.set(profile ? courseProgressRows(ref->read(myCoursesProvider)->state().courses)
                         : QList<CourseProgressRow>{});
    account_.set(profile ? accountRows(*profile) : QList<AccountRow>{});
}

int ProfilePage::tab() const {
    // Worked out from the query on each call, so there is no field to keep in step with the
    // location; a missing or unknown value gives 0, the badges.
    return int(ProfileTabs::of(queryValue("tab")));
}

QStringList ProfilePage::tabLabels() const {
    QStringList out;
    for (ProfileTab t : allTabs) {
        out.append(ProfileTabs::label(t));
    }
    return out;
}

void ProfilePage::selectTab(int index) {
    // Keeps an index outside 0 to 2 from reading past the array.
    if (index < 0 || index >= int(std::size(allTabs))) {
        return;
    }
    // Nothing is stored here: tab() reads the choice back from the location. Index 1 gives
    // "/profile?tab=appearance".
    replace(QStringLiteral("/profile?tab=") + ProfileTabs::key(allTabs[index]));
}

void ProfilePage::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

int ProfilePage::paletteIndex() const {
    return palette_ ? palette_->state().index() : 0;
}

bool ProfilePage::storedOnAccount() const {
    return ref() && ref()->read(settings::paletteAccountProvider);
}

settings::NotificationsStatus ProfilePage::channelsStatus() const {
    return channels_ ? settings::notificationsStatus(channels_->state())
                     : settings::NotificationsStatus{};
}

ui::GadgetListModelBase* ProfilePage::channelRows() const {
    // Null without a container, and also when the controller's rows are not a model of this base
    // type.
    return channels_ ? qobject_cast<ui::GadgetListModelBase*>(channels_->rows()) : nullptr;
}

void ProfilePage::choosePalette(int index) {
    if (palette_) {
        palette_->chooseIndex(index);
    }
}

void ProfilePage::toggleChannel(const QString& category, bool wanted) {
    if (channels_) {
        channels_->toggle(category, wanted);
    }
}

void ProfilePage::retryChannels() {
    if (channels_) {
        channels_->retry();
    }
}

EditProfileForm* ProfilePage::editProfile() {
    const auto& ref = this->ref();
    if (!ref) {
        return nullptr;
    }
    const auto profile = ref->read(profileUserProvider);
    if (!profile) {
        return nullptr;
    }
    // The page is the form's parent, so a form that is never closed is deleted with the page.
    auto* form = new EditProfileForm(*profile, editProfilePorts(*ref), this);
    // The reload is looked up when the form saves, not when it opens, and runs detached, so it
    // does not depend on a form that may close meanwhile.
    connect(form, &EditProfileForm::saved, this, [ref = *ref] {
        core::runDetached(ref.read(reloadAccountProvider)(), "account reload");
    });
    // Deleted later and not at once, because the form is still emitting closed when this runs.
    connect(form, &EditProfileForm::closed, form, &QObject::deleteLater);
    return form;
}

// Makes the follower on the first call and keeps it as a child of the page. The badge getters and
// retryBadges() go through here, which is why those getters are not const.
AchievementsFollower& ProfilePage::achievements() {
    if (!achievements_) {
        achievements_ = new AchievementsFollower(ref(), this);
        connect(achievements_, &AchievementsFollower::changed, this, &ProfilePage::badgesChanged);
    }
    return *achievements_;
}

AchievementsHeader ProfilePage::badgesHeader() {
    return achievements().header();
}

ui::GadgetListModelBase* ProfilePage::badges() {
    return achievements().badges();
}

ui::ZuvoFailure ProfilePage::badgesFailure() {
    return achievements().failure();
}

void ProfilePage::retryBadges() {
    achievements().retry();
}

// A const at namespace scope is local to its source file unless declared extern first, so the
// include of profile_pages.h is what lets other files link to this.
const ui::PageType profilePage{"qrc:/qt/qml/Zuvo/Feature/Profile/ProfileDesktopScreen.qml",
                               &ui::makePage<ProfilePage>};

} // namespace zuvo::feature::profile
