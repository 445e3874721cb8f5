pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Profile
import Zuvo.Feature.Settings

// "/profile"; the `tab` query names the open tab.
Item {
    id: page

    required property ProfilePage actions

    Component {
        id: badgesTab
        BadgesTabView {
            header: page.actions.badgesHeader
            badgeRows: page.actions.badges
            failure: page.actions.badgesFailure
            onRetried: page.actions.retryBadges()
            onAchievementsRequested: page.actions.openAchievements()
        }
    }
    Component {
        id: appearanceTab
        AppearanceTabView {
            currentIndex: page.actions.paletteIndex
            storedOnAccount: page.actions.storedOnAccount
            onChosen: (index) => page.actions.choosePalette(index)
        }
    }
    Component {
        id: notificationsTab
        NotificationsTabView {
            status: page.actions.channelsStatus
            rows: page.actions.channelRows
            onToggled: (category, value) => page.actions.toggleChannel(category, value)
            onRetried: page.actions.retryChannels()
        }
    }

    EditProfileDialog {
        id: editDialog
    }

    ProfileDesktopView {
        anchors.fill: parent
        hero: page.actions.hero
        courses: page.actions.courses
        account: page.actions.account
        tab: page.actions.tab
        tabLabels: page.actions.tabLabels
        tabContent: [badgesTab, appearanceTab, notificationsTab][tab]
        onTabSelected: (index) => page.actions.selectTab(index)
        onEditRequested: {
            const form = page.actions.editProfile();
            if (form) {
                editDialog.form = form;
                editDialog.open();
            }
        }
        onWalletRequested: page.actions.openWallet()
        onAddressesRequested: page.actions.openAddresses()
        onCourseOpened: (slug) => page.actions.openCourse(slug)
        onSignInRequested: page.actions.signIn()
    }
}
