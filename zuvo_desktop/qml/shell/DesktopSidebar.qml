pragma ComponentBehavior: Bound

import QtQuick
import QtQml
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The main navigation: ten destinations in three groups, the cart count, and the user card
// with the account menu (a guest's card starts sign-in). The rail form is 64 wide.
Item {
    id: root
    signal destinationChosen(int destination)
    signal accountAction(int action)

    property int destination: 0
    property bool rail: false
    property int cartCount: 0
    property bool signedIn: false
    property string userName
    property string tierLabel
    readonly property string shownName: signedIn && userName !== "" ? userName : "کاربر مهمان"
    readonly property AccountMenu _menuHolder: menuLoader.item as AccountMenu
    // The account menu once made; a QtObject, as naming Menu would load the controls first.
    readonly property QtObject accountMenu: _menuHolder ? _menuHolder.menu : null

    objectName: "desktopSidebar"
    implicitWidth: rail ? 64 : 246

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: ShellColors.sidebarTop }
            GradientStop { position: 1; color: ShellColors.sidebarBottom }
        }
    }

    Flickable {
        id: nav
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: card.top
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 16
        anchors.bottomMargin: 8
        contentHeight: groups.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: groups
            width: nav.width

            Repeater {
                model: ShellTable.groups
                delegate: Column {
                    id: section
                    required property int group
                    required property string label
                    required property list<int> destinations
                    readonly property bool first: group === 0
                    width: groups.width

                    Item {
                        width: parent.width
                        height: root.rail ? (section.first ? 6 : 16)
                                          : heading.implicitHeight + (section.first ? 6 + 14 : 16 + 8)
                        ZuvoLabel {
                            id: heading
                            visible: !root.rail
                            objectName: "group:" + section.group
                            text: section.label
                            style: ZuvoTheme.text.labelSmall
                            color: ZuvoTheme.neutral.sidebarIcon
                            font.letterSpacing: 0.4
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            y: section.first ? 6 : 16
                            elide: Text.ElideRight
                        }
                    }

                    Repeater {
                        model: section.destinations
                        delegate: Item {
                            id: slot
                            required property int modelData
                            width: section.width
                            height: row.implicitHeight + 2
                            NavRow {
                                id: row
                                width: parent.width
                                destination: slot.modelData
                            }
                        }
                    }
                }
            }
        }
    }

    component NavRow: ShellTappable {
        id: navRow
        property int destination
        readonly property shellNavEntry info: ShellTable.destination(destination)
        readonly property bool selected: destination === root.destination
        readonly property int count: destination === 4 ? root.cartCount : 0
        readonly property color foreground: selected ? ZuvoTheme.neutral.onAccent : ZuvoTheme.neutral.onNavyMuted

        objectName: "nav:" + destination
        radius: 11
        semanticLabel: ShellTable.rowLabel(destination, count)
        tooltip: root.rail ? info.label : ""
        onTapped: root.destinationChosen(destination)

        Item {
            anchors.fill: parent
            implicitHeight: Math.max(icon.implicitHeight, label.implicitHeight) + 22

            // Only the current row has its lit surface.
            BoundLoader {
                anchors.fill: parent
                fill: true
                active: navRow.selected
                sourceComponent: ZuvoSurface {
                    radius: 11
                    gradient: ZuvoTheme.gradients.progressFill
                    shadow: ZuvoTheme.shadows.primaryGlowMd
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 11
                color: !navRow.selected && navRow.hovered ? ShellColors.navRowHover : "transparent"
                Behavior on color {
                    ColorAnimation { duration: ZuvoMotion.respecting(150) }
                }
            }
            Item {
                anchors.fill: parent
                anchors.leftMargin: root.rail ? 0 : 12
                anchors.rightMargin: root.rail ? 0 : 12

                Item {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    // Centred in the rail, at the start edge otherwise. Placed by x: anchors
                    // swapped while the window narrows can stretch the icon on the way and leave
                    // it that wide.
                    x: root.rail ? (parent.width - width) / 2
                                 : LayoutMirroring.enabled ? parent.width - width : 0
                    implicitWidth: glyph.implicitWidth
                    implicitHeight: glyph.implicitHeight
                    width: implicitWidth
                    height: implicitHeight
                    ZuvoIcon {
                        id: glyph
                        anchors.fill: parent
                        name: navRow.info.icon
                        size: 19
                        color: navRow.foreground
                    }
                    // The rail's count over the icon; the full sidebar shows it beside the label.
                    BoundLoader {
                        anchors.fill: parent
                        fill: true
                        active: root.rail
                        sourceComponent: CountBadge {
                            objectName: "railBadge"
                            count: navRow.count
                        }
                    }
                }
                ZuvoLabel {
                    id: label
                    visible: !root.rail
                    text: navRow.info.label
                    style: ZuvoTheme.text.titleSmall.withSize(13.5).withWeight(navRow.selected ? 700 : 500)
                    color: navRow.foreground
                    elide: Text.ElideRight
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: badge.active ? badge.left : parent.right
                    anchors.rightMargin: badge.active ? 8 : 0
                    anchors.verticalCenter: parent.verticalCenter
                }
                // Made only while there is a count to show.
                BoundLoader {
                    id: badge
                    active: !root.rail && navRow.count > 0
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Rectangle {
                        objectName: "cartBadge"
                        width: Math.max(20, badgeText.implicitWidth + 10)
                        height: Math.max(20, badgeText.implicitHeight)
                        radius: 10
                        color: ZuvoTheme.colors.primary
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            text: ShellTable.number(navRow.count)
                            font.family: ZuvoTheme.text.labelSmall.family
                            font.pixelSize: 11
                            font.weight: 700
                            color: ZuvoTheme.neutral.onAccent
                        }
                    }
                }
            }
        }
    }

    ShellTappable {
        id: card
        objectName: "userCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 16
        radius: 12
        semanticLabel: root.signedIn ? root.shownName + "، منوی حساب کاربری" : "ورود به حساب"
        tooltip: root.rail ? root.shownName : ""
        onTapped: root.openCard()

        Rectangle {
            anchors.fill: parent
            implicitHeight: root.rail ? 38 : cardRow.implicitHeight + 20
            radius: 12
            color: root.rail ? "transparent"
                   : card.hovered ? ShellColors.navRowHover : ShellColors.userCardBackground
            border.color: root.rail ? "transparent" : ShellColors.navRowHover
            border.width: 1

            // Each form makes only its own face.
            BoundLoader {
                active: root.rail
                anchors.centerIn: parent
                sourceComponent: Avatar {}
            }
            BoundLoader {
                id: cardRow
                active: !root.rail
                fill: true
                anchors.fill: parent
                anchors.margins: 10
                sourceComponent: Item {
                    implicitHeight: Math.max(38, names.implicitHeight)
                    Avatar {
                        id: avatar
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Column {
                        id: names
                        anchors.left: avatar.right
                        anchors.leftMargin: 11
                        anchors.right: arrow.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        ZuvoLabel {
                            objectName: "cardName"
                            width: parent.width
                            text: root.shownName
                            style: ZuvoTheme.text.titleSmall.withSize(12.5).withWeight(700).withLineHeight(1.5)
                            color: ZuvoTheme.neutral.inverseInk
                            elide: Text.ElideRight
                        }
                        ZuvoLabel {
                            objectName: "cardTier"
                            width: parent.width
                            text: root.signedIn && root.tierLabel !== "" ? root.tierLabel : "ورود یا ثبت‌نام"
                            style: ZuvoTheme.text.labelMedium.withSize(11).withWeight(400)
                            color: ZuvoTheme.neutral.sidebarCaption
                            elide: Text.ElideRight
                        }
                    }
                    ZuvoIcon {
                        id: arrow
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: LayoutMirroring.enabled ? "arrow_back" : "arrow_forward"
                        size: 14
                        color: ZuvoTheme.neutral.sidebarCaption
                    }
                }
            }
        }
    }

    component Avatar: Rectangle {
        width: 38
        height: 38
        radius: 19
        color: "transparent"
        ZuvoFill {
            anchors.fill: parent
            radius: 19
            gradient: ZuvoTheme.gradients.darkHero
        }
        Text {
            objectName: "avatarInitial"
            anchors.centerIn: parent
            text: ShellTable.initial(root.shownName)
            font.family: ZuvoTheme.text.titleSmall.family
            font.pixelSize: 14
            font.weight: 700
            color: ZuvoTheme.neutral.inverseInk
        }
    }

    // A guest signs in at once; otherwise the account menu opens over the card.
    function openCard() {
        if (!signedIn) {
            accountAction(6);
            return;
        }
        menuLoader.active = true;
        const menu = (menuLoader.item as AccountMenu).menu;
        // Above the card; right to left its right corner stands on the card's, as the kit's
        // menus open from the start corner of what opens them.
        menu.popup(card, card.LayoutMirroring.enabled ? card.width - menu.width : 0,
                   -menu.implicitHeight - 4);
    }

    // Made on first use, from its own file so the controls load only then.
    Loader {
        id: menuLoader
        active: false
        source: active ? "AccountMenu.qml" : ""
    }
    Connections {
        target: menuLoader.item
        function onChosen(action) { root.accountAction(action); }
        // The focus goes back to the card that opened the menu.
        function onClosed() { card.pressable.forceActiveFocus(Qt.PopupFocusReason); }
    }
}
