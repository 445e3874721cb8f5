pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The dark band across the window: the brand and the entry to the global search.
Rectangle {
    id: root
    signal search()

    objectName: "desktopHeader"
    color: ShellColors.header
    implicitHeight: Math.max(46, Math.max(brand.implicitHeight, searchEntry.implicitHeight) + 12)

    Row {
        id: brand
        objectName: "brandBlock"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        ZuvoSurface {
            width: 30
            height: 30
            radius: 9
            gradient: ZuvoTheme.gradients.primaryAction
            shadow: ZuvoTheme.shadows.primaryGlowSm
            anchors.verticalCenter: parent.verticalCenter
            ZuvoMark {
                anchors.centerIn: parent
                size: 20
                color: ShellColors.header
            }
        }
        ZuvoLabel {
            text: "آکادمی ولمار"
            style: ZuvoTheme.text.titleSmall.withSize(13.5).withWeight(700)
            color: ZuvoTheme.neutral.inverseInk
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Item {
        id: searchSlot
        anchors.left: brand.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        ShellTappable {
            id: searchEntry
            objectName: "searchEntry"
            anchors.centerIn: parent
            width: Math.min(440, searchSlot.width)
            radius: 10
            semanticLabel: "جستجوی سراسری"
            onTapped: root.search()

            Rectangle {
                anchors.fill: parent
                implicitHeight: hintRow.implicitHeight + 14
                color: ShellColors.searchBackground
                border.color: ShellColors.searchBorder
                border.width: 1
                radius: 10

                Item {
                    id: hintRow
                    anchors.fill: parent
                    anchors.leftMargin: 13
                    anchors.rightMargin: 13
                    implicitHeight: Math.max(hint.implicitHeight, chip.implicitHeight)

                    ZuvoIcon {
                        id: magnifier
                        name: "search"
                        size: 15
                        color: ZuvoTheme.neutral.onNavyMuted
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZuvoLabel {
                        id: hint
                        objectName: "searchHint"
                        text: "جستجو در دوره‌ها، قطعات و مقالات…"
                        style: ZuvoTheme.text.bodyMedium.withSize(12.5).withLineHeight(1.5)
                        color: ZuvoTheme.neutral.onNavyMuted
                        elide: Text.ElideRight
                        anchors.left: magnifier.right
                        anchors.leftMargin: 10
                        anchors.right: chip.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Rectangle {
                        id: chip
                        implicitWidth: chipText.implicitWidth + 14
                        implicitHeight: chipText.implicitHeight + 4
                        width: implicitWidth
                        height: implicitHeight
                        radius: 6
                        color: ShellColors.shortcutChip
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        ZuvoLabel {
                            id: chipText
                            anchors.centerIn: parent
                            text: "Ctrl K"
                            style: ZuvoTheme.text.labelSmall.latin().withSize(11).withWeight(700)
                            color: ZuvoTheme.neutral.onNavyMuted
                        }
                    }
                }
            }
        }
    }
}
