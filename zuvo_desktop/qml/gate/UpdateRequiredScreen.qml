pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The only page of a build that is no longer supported: why, the release notes and the
// download of the new build; no other way out.
Item {
    id: root

    signal download()

    property string notes
    property bool hasLink: false

    readonly property bool _hasNotes: notes.trim() !== ""

    Rectangle {
        anchors.fill: parent
        color: ZuvoTheme.neutral.page
    }
    Flickable {
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 96)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            objectName: "column"
            width: Math.min(460, root.width - 48)
            x: (root.width - width) / 2
            y: Math.max(48, (root.height - implicitHeight) / 2)
            spacing: 16

            ZuvoIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "system_update"
                size: 72
                color: ZuvoTheme.colors.primaryDeep
            }
            ZuvoLabel {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ZuvoStrings.updateRequiredTitle
                style: ZuvoTheme.text.headlineSmall.withWeight(700).withColor(ZuvoTheme.colors.ink)
                wrapMode: Text.Wrap
            }
            ZuvoLabel {
                objectName: "body"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ZuvoStrings.updateRequiredBody
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
                wrapMode: Text.Wrap
            }
            ZuvoCard {
                objectName: "notesCard"
                visible: root._hasNotes
                width: parent.width
                ZuvoLabel {
                    objectName: "notes"
                    width: parent.width
                    text: root.notes
                    style: ZuvoTheme.text.bodySmall.withColor(ZuvoTheme.neutral.secondaryText)
                    wrapMode: Text.Wrap
                }
            }
            ZuvoButton {
                objectName: "downloadButton"
                visible: root.hasLink
                width: parent.width
                expand: true
                label: ZuvoStrings.getNewVersion
                onClicked: root.download()
            }
        }
    }
}
