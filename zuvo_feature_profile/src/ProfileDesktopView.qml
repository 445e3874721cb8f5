pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// The profile page: hero, counters, course progress beside the account, and the tabs.
Item {
    id: root

    signal tabSelected(int index)
    signal editRequested()
    signal walletRequested()
    signal addressesRequested()
    signal courseOpened(string slug)
    signal signInRequested()

    property profileHero hero
    // CourseProgressRow and AccountRow rows.
    required property RowList courses
    required property RowList account
    property int tab: 0
    property list<string> tabLabels
    // The open tab's content.
    property Component tabContent

    readonly property bool signedIn: hero.signedIn
    readonly property int courseCount: courses ? courses.count : 0

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar {}

        // A control that takes the keyboard focus (the tabs and the badges' link at the
        // bottom) is scrolled into view.
        readonly property FocusInView _follow: FocusInView {
            flickable: scroller
        }

        ColumnLayout {
            id: column
            // The scroll bar runs along the end edge (the left).
            x: 14
            width: scroller.width - 14
            spacing: 20

            // Hero.
            ZuvoCard {
                objectName: "profileHero"
                Layout.fillWidth: true
                radius: 20
                padding: 24
                gradient: ZuvoTheme.gradients.darkHero

                RowLayout {
                    width: parent.width
                    spacing: 18
                    ZuvoAvatar {
                        objectName: "heroAvatar"
                        size: 76
                        name: root.signedIn ? root.hero.name : "کاربر مهمان"
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 6
                        ZuvoLabel {
                            objectName: "heroName"
                            width: parent.width
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            text: root.signedIn ? root.hero.name : "برای دیدن پروفایل، وارد شوید"
                            style: ZuvoTheme.text.titleLarge.withSize(22).withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.neutral.inverseInk)
                        }
                        ZuvoLabel {
                            objectName: "heroSubtitle"
                            width: parent.width
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            text: root.signedIn ? root.hero.subtitle : "ورود یا ثبت‌نام"
                            style: ZuvoTheme.text.bodyMedium.withSize(13).withColor(ZuvoTheme.neutral.onNavyMuted)
                        }
                    }
                    ShellTappable {
                        id: heroButton
                        objectName: root.signedIn ? "editProfile" : "heroSignIn"
                        radius: 10
                        minSize: 44
                        semanticLabel: heroLabel.text
                        onTapped: root.signedIn ? root.editRequested() : root.signInRequested()
                        Rectangle {
                            implicitWidth: heroLabel.implicitWidth + 36
                            implicitHeight: 44
                            radius: 10
                            color: heroButton.hovered ? ZuvoTheme.neutral.whiteVeil20 : ZuvoTheme.neutral.whiteVeil12
                            Behavior on color {
                                ColorAnimation { duration: ZuvoMotion.respecting(150) }
                            }
                            ZuvoLabel {
                                id: heroLabel
                                anchors.centerIn: parent
                                text: root.signedIn ? "ویرایش پروفایل" : "ورود"
                                style: ZuvoTheme.text.labelLarge.withSize(13.5).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.neutral.inverseInk)
                            }
                        }
                    }
                }
            }

            DashboardStatRow {
                objectName: "profileStats"
                Layout.fillWidth: true
                activeCourses: root.hero.stats.activeCourses
                hoursLearned: root.hero.stats.hoursLearned
                certificates: root.hero.stats.certificates
                walletBalance: root.hero.stats.walletBalance
                onOpenWallet: root.walletRequested()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 18

                // Course progress.
                ZuvoCard {
                    objectName: "progressReport"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 14
                    Layout.alignment: Qt.AlignTop
                    radius: 15
                    padding: 18
                    Column {
                        width: parent.width
                        spacing: 12
                        SectionHeader {
                            width: parent.width
                            title: "گزارش پیشرفت دوره‌ها"
                        }
                        Repeater {
                            model: root.courses
                            Pressable {
                                id: courseRow
                                required property string slug
                                required property string title
                                required property int progressPct
                                required property int index
                                objectName: "progress-" + slug
                                width: parent.width
                                height: courseColumn.height + 14
                                radius: 12
                                semanticLabel: title
                                onActivated: root.courseOpened(courseRow.slug)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 12
                                    color: courseRow.hovered ? ZuvoTheme.neutral.rowHover : "transparent"
                                }
                                Column {
                                    id: courseColumn
                                    x: 8
                                    width: parent.width - 16
                                    spacing: 8
                                    RowLayout {
                                        width: parent.width
                                        ZuvoLabel {
                                            Layout.fillWidth: true
                                            maximumLineCount: 2
                                            wrapMode: Text.Wrap
                                            elide: Text.ElideRight
                                            text: courseRow.title
                                            style: ZuvoTheme.text.bodyMedium.withSize(13.5)
                                                   .withWeight(Font.Medium)
                                        }
                                        ZuvoLabel {
                                            text: Fa.percent(courseRow.progressPct)
                                            style: ZuvoTheme.text.labelLarge.withSize(12.5)
                                                   .withColor(ZuvoTheme.colors.primaryDeep)
                                        }
                                    }
                                    ZuvoProgressBar {
                                        width: parent.width
                                        height: 8
                                        value: courseRow.progressPct / 100
                                        semanticLabel: courseRow.title
                                    }
                                }
                                Rectangle {
                                    visible: courseRow.index < root.courseCount - 1
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: 1
                                    color: ZuvoTheme.neutral.disabledBorder
                                }
                            }
                        }
                        Column {
                            objectName: "progressSkeleton"
                            visible: root.signedIn && root.courseCount === 0
                                     && root.hero.coursesLoading
                            width: parent.width
                            spacing: 16
                            Repeater {
                                model: 3
                                Column {
                                    width: parent.width
                                    spacing: 8
                                    Shimmer { width: 180; height: 13 }
                                    Shimmer { width: parent.width; height: 8 }
                                }
                            }
                        }
                        EmptyState {
                            objectName: "progressEmpty"
                            // A guest has no courses to load: they are asked to sign in.
                            visible: !root.signedIn
                                     || root.courseCount === 0 && !root.hero.coursesLoading
                            width: parent.width
                            compact: true
                            icon: !root.signedIn ? "person_outline"
                                                 : root.hero.coursesFailure !== "" ? "cloud_off" : "menu_book"
                            title: !root.signedIn ? "برای دیدن پیشرفت خود وارد شوید"
                                                  : root.hero.coursesFailure !== "" ? root.hero.coursesFailure : "هنوز دوره‌ای نخریده‌اید"
                        }
                    }
                }

                // Account.
                ZuvoCard {
                    objectName: "accountPanel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 10
                    Layout.alignment: Qt.AlignTop
                    radius: 15
                    padding: 18
                    Column {
                        width: parent.width
                        spacing: 10
                        SectionHeader {
                            width: parent.width
                            title: "اطلاعات حساب"
                        }
                        EmptyState {
                            objectName: "accountEmpty"
                            visible: !root.signedIn
                            width: parent.width
                            compact: true
                            icon: "person_outline"
                            title: "برای دیدن پروفایل، وارد شوید"
                        }
                        Repeater {
                            model: root.account
                            Column {
                                id: accountRow
                                required property string label
                                required property string value
                                required property bool ltr
                                required property bool last
                                objectName: "accountRow"
                                width: parent.width
                                spacing: 4
                                bottomPadding: 10
                                ZuvoLabel {
                                    text: accountRow.label
                                    style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                                }
                                // Aligned left across the row, as left-to-right values are.
                                PersianLtrText {
                                    objectName: "accountLtrValue"
                                    visible: accountRow.ltr
                                    width: parent.width
                                    text: accountRow.value
                                    style: ZuvoTheme.text.bodyMedium.withSize(13.5).withWeight(Font.Medium)
                                }
                                ZuvoLabel {
                                    visible: !accountRow.ltr
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: accountRow.value
                                    style: ZuvoTheme.text.bodyMedium.withSize(13.5).withWeight(Font.Medium)
                                }
                                Rectangle {
                                    objectName: "accountDivider"
                                    visible: !accountRow.last
                                    width: parent.width
                                    height: 1
                                    color: ZuvoTheme.neutral.disabledBorder
                                }
                            }
                        }
                        ShellTappable {
                            id: addressesLink
                            objectName: "addressesLink"
                            visible: root.signedIn
                            anchors.left: parent.left
                            width: addressesRow.implicitWidth
                            height: 32
                            semanticLabel: "نشانی‌های من"
                            onTapped: root.addressesRequested()
                            Row {
                                id: addressesRow
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                ZuvoIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "location_on"
                                    size: 16
                                    color: ZuvoTheme.colors.primaryDeep
                                }
                                ZuvoLabel {
                                    text: "نشانی‌های من"
                                    font.underline: addressesLink.hovered
                                    style: ZuvoTheme.text.labelLarge.withColor(
                                               addressesLink.hovered ? ZuvoTheme.colors.primaryDark
                                                                     : ZuvoTheme.colors.primaryDeep)
                                }
                                ZuvoIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "arrow_back"
                                    size: 14
                                    color: ZuvoTheme.colors.primaryDeep
                                }
                            }
                        }
                    }
                }
            }

            DesktopTabStrip {
                objectName: "profileTabs"
                Layout.fillWidth: true
                tabs: root.tabLabels
                selected: root.tab
                onSelectedTab: (index) => root.tabSelected(index)
            }

            // The open tab, as wide as the column and as tall as the tab. A Repeater, not a
            // Loader: a Loader cannot make a bound component on Qt 6.4.
            Item {
                id: tabSlot
                objectName: "tabContent"
                Layout.fillWidth: true
                implicitHeight: tabItems.count > 0 ? tabItems.itemAt(0).height : 0
                Repeater {
                    id: tabItems
                    model: root.tabContent ? 1 : 0
                    delegate: root.tabContent
                    onItemAdded: (index, item) => item.width = Qt.binding(() => tabSlot.width)
                }
            }
        }
    }
}
