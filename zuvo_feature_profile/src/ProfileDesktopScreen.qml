pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Profile
import Zuvo.Feature.Settings

// "/profile"; the `tab` query names the open tab.
Item {
    id: page

    required property ProfileActions actions

    Component {
        id: badgesTab
        BadgesTabView {
            readonly property AchievementsModel model: page.actions.badges
            view: model.view
            failure: model.failure
            onRetried: model.retry()
            onAchievementsRequested: page.actions.openAchievements()
        }
    }
    Component {
        id: appearanceTab
        AppearanceTab {
            paletteController: page.actions ? page.actions.palette : null
            storedOnAccount: page.actions ? page.actions.storedOnAccount : false
        }
    }
    Component {
        id: notificationsTab
        NotificationsTab {
            channels: page.actions ? page.actions.channels : null
            channelsFailure: page.actions ? page.actions.channelsFailure : undefined
        }
    }

    EditProfileDialog {
        id: editDialog
    }

    ProfileDesktopView {
        anchors.fill: parent
        view: page.actions ? page.actions.view : ({ signedIn: false, coursesLoading: true })
        tab: page.actions ? page.actions.tab : 0
        tabLabels: page.actions ? page.actions.tabLabels : []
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
