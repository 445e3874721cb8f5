#pragma once

#include "zuvo_feature_profile/src/achievements_page.h"
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_feature_profile/src/profile_rows.h"
#include "zuvo_feature_settings/src/appearance_controller.h"
#include "zuvo_feature_settings/src/notifications_controller.h"
#include "zuvo_feature_settings/src/notifications_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace zuvo::feature::profile {

// The page object of ProfileDesktopScreen ("/profile"): who is signed in, the counters, course
// progress, the account and three tabs.
class ProfilePage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::profile::ProfileHero hero READ hero NOTIFY viewChanged)
    // The CourseProgressRow rows of the enrolled courses; none for a guest.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* courses READ courses CONSTANT)
    // The AccountRow rows; none for a guest.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* account READ account CONSTANT)
    // The open tab's index and the strip's labels.
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QList<QString> tabLabels READ tabLabels CONSTANT)
    // The appearance tab: the palette's index among the four, and whether the account keeps it.
    Q_PROPERTY(int paletteIndex READ paletteIndex NOTIFY paletteChanged)
    Q_PROPERTY(bool storedOnAccount READ storedOnAccount NOTIFY viewChanged)
    // The notifications tab: where the channels stand, and their NotificationRow rows.
    Q_PROPERTY(zuvo::feature::settings::NotificationsStatus channelsStatus READ channelsStatus
                   NOTIFY channelsChanged)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* channelRows READ channelRows CONSTANT)
    // The badges tab's achievements, followed from when the tab first asks for them.
    Q_PROPERTY(zuvo::feature::profile::AchievementsHeader badgesHeader READ badgesHeader NOTIFY
                   badgesChanged)
    // The AchievementBadgeCard rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* badges READ badges CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure badgesFailure READ badgesFailure NOTIFY badgesChanged)
public:
    ProfilePage(ui::PageHost& host);

    ProfileHero hero() const;
    ui::GadgetListModelBase* courses() { return &courses_; }
    ui::GadgetListModelBase* account() { return &account_; }
    int tab() const;
    QStringList tabLabels() const;
    int paletteIndex() const;
    bool storedOnAccount() const;
    settings::NotificationsStatus channelsStatus() const;
    ui::GadgetListModelBase* channelRows() const;
    AchievementsHeader badgesHeader();
    ui::GadgetListModelBase* badges();
    ui::ZuvoFailure badgesFailure();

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
    Q_INVOKABLE void retryBadges();
    Q_INVOKABLE void choosePalette(int index);
    Q_INVOKABLE void toggleChannel(const QString& category, bool wanted);
    Q_INVOKABLE void retryChannels();

signals:
    void viewChanged();
    void tabChanged();
    void channelsChanged();
    void badgesChanged();
    void paletteChanged();

private:
    void refresh();
    AchievementsFollower& achievements();

    std::vector<state::Subscription> watching_;
    std::shared_ptr<settings::PaletteController> palette_;
    std::shared_ptr<settings::NotificationSettingsController> channels_;
    ui::GadgetListModel<CourseProgressRow> courses_;
    ui::GadgetListModel<AccountRow> account_;
    AchievementsFollower* achievements_ = nullptr;
};

} // namespace zuvo::feature::profile
