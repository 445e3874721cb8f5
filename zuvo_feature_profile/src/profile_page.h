#pragma once

#include "zuvo_feature_profile/src/achievements_model.h"
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace zuvo::feature::profile {

// "/profile": who is signed in, the counters, course progress, the account and three tabs.
class ProfileActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // signedIn, name, initial, subtitle, stats {activeCourses, hoursLearned, certificates,
    // walletBalance}, courses (as MyCoursesState gives them), coursesLoading, coursesFailure
    // (text), account [{label, value, ltr, last}].
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    // The open tab's index and the strip's labels.
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT)
    // The tabs' controllers.
    Q_PROPERTY(QObject* palette READ palette CONSTANT)
    Q_PROPERTY(bool storedOnAccount READ storedOnAccount NOTIFY viewChanged)
    Q_PROPERTY(QObject* channels READ channels CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure channelsFailure READ channelsFailure NOTIFY channelsChanged)
    // The badges tab's AchievementsModel, made when the tab first asks for it.
    Q_PROPERTY(zuvo::feature::profile::AchievementsModel* badges READ badges CONSTANT)
public:
    ProfileActions(ui::PageHost& host);

    QVariantMap view() const;
    int tab() const;
    QStringList tabLabels() const;
    QObject* palette() const;
    bool storedOnAccount() const;
    QObject* channels() const;
    ui::ZuvoFailure channelsFailure() const;
    AchievementsModel* badges();

    // A form over the signed-in profile for the edit dialog; null while signed out. A save
    // (or a confirm with no change) loads the account again.
    Q_INVOKABLE zuvo::feature::profile::EditProfileForm* editProfile();
    // Replaces the location with the tab's, without a new history entry.
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openWallet() { go(QStringLiteral("/wallet")); }
    // Over the profile, which its back button returns to.
    Q_INVOKABLE void openAddresses() { push(QStringLiteral("/addresses")); }
    // The achievements page over the profile.
    Q_INVOKABLE void openAchievements() { push(QStringLiteral("/achievements")); }
    Q_INVOKABLE void signIn() { signInPage(); }

signals:
    void viewChanged();
    void tabChanged();
    void channelsChanged();

private:
    std::vector<state::Subscription> watching_;
    AchievementsModel* badges_ = nullptr;
};

} // namespace zuvo::feature::profile
