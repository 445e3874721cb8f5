#include "zuvo_feature_profile/src/profile_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_feature_profile/src/achievements_model.h"
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_feature_profile/src/my_courses_state.h"
#include "zuvo_feature_profile/src/profile_copy.h"
#include "zuvo_feature_profile/src/profile_pages.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/notifications_controller.h"

namespace zuvo::feature::profile {

using core::Fa;

namespace {

constexpr ProfileTab allTabs[] = {ProfileTab::badges, ProfileTab::appearance,
                                  ProfileTab::notifications};

QVariantMap row(const char* label, const QString& value, bool ltr) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("ltr"), ltr},
            {QStringLiteral("last"), false}};
}

// The account panel's rows; a city row only when none is set, as the profile has no name for
// one that is.
QVariantList accountRows(const domain::UserProfile& profile) {
    const QString none = QStringLiteral("ثبت نشده");
    const QString name = profile.name.value_or(QString()).trimmed();
    const QString email = profile.email.value_or(QString()).trimmed();
    QVariantList rows{row("نام و نام خانوادگی", name.isEmpty() ? none : name, false),
                      row("شمارهٔ موبایل", profile.mobile, true),
                      row("ایمیل", email.isEmpty() ? none : email, !email.isEmpty())};
    if (!profile.cityId) {
        rows.append(row("شهر", none, false));
    }
    QVariantMap last = rows.takeLast().toMap();
    last[QStringLiteral("last")] = true;
    rows.append(last);
    return rows;
}

QCoro::Task<core::FailurePtr> saveProfile(std::shared_ptr<data::AuthRepository> auth,
                                          data::ProfileUpdate update) {
    auto saving = auth->updateProfile(std::move(update));
    auto result = co_await std::move(saving);
    co_return result.isErr() ? result.failure() : nullptr;
}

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

// The progress card's rows: slug, title and progressPct of each course.
QVariantList progressRows(const QList<domain::EnrolledCourse>& courses) {
    QVariantList out;
    for (const domain::EnrolledCourse& c : courses) {
        out.append(QVariantMap{{QStringLiteral("slug"), c.slug},
                               {QStringLiteral("title"), c.title},
                               {QStringLiteral("progressPct"), c.progressPct}});
    }
    return out;
}

} // namespace

ProfileActions::ProfileActions(ui::PageHost& host) : ui::PageObject(host) {
    connect(this, &ui::PageObject::locationChanged, this, &ProfileActions::tabChanged);
    if (const auto& ref = this->ref()) {
        const auto changed = [this](const auto&) { emit viewChanged(); };
        watching_.push_back(ref->subscribe(profileUserProvider, changed));
        watching_.push_back(ref->subscribe(profileLabelsProvider, changed));
        watching_.push_back(ref->subscribe(profileStatsProvider, changed));
        // Through the container, so a controller made anew for the next account is followed.
        watching_.push_back(ref->subscribe(myCoursesProvider, changed));
        if (auto* c = qobject_cast<settings::NotificationSettingsController*>(channels())) {
            connect(c, &settings::NotificationSettingsController::stateChanged, this,
                    &ProfileActions::channelsChanged);
        }
    }
}

QVariantMap ProfileActions::view() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {{QStringLiteral("signedIn"), false}, {QStringLiteral("coursesLoading"), true}};
    }
    const auto profile = ref->read(profileUserProvider);
    const domain::EnumLabels labels = ref->read(profileLabelsProvider);
    const domain::HomeStats stats = ref->read(profileStatsProvider);
    // A guest's courses are not asked for: there is no session to have ended.
    MyCoursesState courses;
    courses.loading = false;
    if (profile) {
        courses = ref->read(myCoursesProvider)->state();
    }

    QVariantMap out{
        {QStringLiteral("signedIn"), profile.has_value()},
        {QStringLiteral("stats"),
         QVariantMap{{QStringLiteral("activeCourses"), Fa::number(stats.activeCourses)},
                     {QStringLiteral("hoursLearned"), Fa::number(stats.hoursLearned)},
                     {QStringLiteral("certificates"), Fa::number(stats.certificates)},
                     {QStringLiteral("walletBalance"),
                      Fa::toman(stats.walletBalance, {.shortUnit = true})}}},
        {QStringLiteral("courses"), progressRows(courses.courses)},
        {QStringLiteral("coursesLoading"), courses.loading},
        {QStringLiteral("coursesFailure"),
         courses.failure ? courses.failure->message() : QString()},
    };
    if (profile) {
        const auto tier = labels.label(QStringLiteral("user_tier"), profile->tier);
        const QString name = ProfileCopy::displayName(profile->name);
        out.insert(QStringLiteral("name"), name);
        out.insert(QStringLiteral("initial"), name.left(1));
        out.insert(QStringLiteral("subtitle"),
                   ProfileCopy::subtitle(profile->memberSince, tier.value_or(QString())));
        out.insert(QStringLiteral("account"), accountRows(*profile));
    }
    return out;
}

int ProfileActions::tab() const {
    return int(ProfileTabs::of(queryValue("tab")));
}

QStringList ProfileActions::tabLabels() const {
    QStringList out;
    for (ProfileTab t : allTabs) {
        out.append(ProfileTabs::label(t));
    }
    return out;
}

void ProfileActions::selectTab(int index) {
    if (index < 0 || index >= int(std::size(allTabs))) {
        return;
    }
    replace(QStringLiteral("/profile?tab=") + ProfileTabs::key(allTabs[index]));
}

void ProfileActions::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

QObject* ProfileActions::palette() const {
    return ref() ? ref()->read(settings::paletteProvider).get() : nullptr;
}

bool ProfileActions::storedOnAccount() const {
    return ref() && ref()->read(settings::paletteAccountProvider);
}

QObject* ProfileActions::channels() const {
    return ref() ? ref()->read(settings::notificationSettingsProvider).get() : nullptr;
}

ui::ZuvoFailure ProfileActions::channelsFailure() const {
    auto* c = qobject_cast<settings::NotificationSettingsController*>(channels());
    return ui::ZuvoFailure(c ? c->state().failure : nullptr);
}

EditProfileForm* ProfileActions::editProfile() {
    const auto& ref = this->ref();
    if (!ref) {
        return nullptr;
    }
    const auto profile = ref->read(profileUserProvider);
    if (!profile) {
        return nullptr;
    }
    auto* form = new EditProfileForm(*profile, editProfilePorts(*ref), this);
    connect(form, &EditProfileForm::saved, this, [ref = *ref] {
        core::runDetached(ref.read(reloadAccountProvider)(), "account reload");
    });
    connect(form, &EditProfileForm::closed, form, &QObject::deleteLater);
    return form;
}

AchievementsModel* ProfileActions::badges() {
    if (!badges_) {
        badges_ = new AchievementsModel(ref(), this);
    }
    return badges_;
}

const ui::PageType profilePage{"qrc:/qt/qml/Zuvo/Feature/Profile/ProfileDesktopScreen.qml",
                               &ui::makePage<ProfileActions>};

} // namespace zuvo::feature::profile
