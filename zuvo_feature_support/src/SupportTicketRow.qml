pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One ticket of the list: subject, status and meta line, a status edge on the end side.
ShellTappable {
    id: root

    property string number
    property string subject
    property string statusLabel
    property zuvoStatusStyle statusStyle
    property color edge: ZuvoTheme.neutral.warning
    property string when
    property bool selected: false

    objectName: "ticket-" + root.number
    implicitHeight: content.implicitHeight + 24
    semanticLabel: root.subject
    onTapped: root.opened(root.number)

    signal opened(string number)

    Rectangle {
        objectName: "rowFace"
        anchors.fill: parent
        color: root.selected ? ZuvoTheme.neutral.rowSelected : ZuvoTheme.neutral.surface
    }
    HoverTint {
        anchors.fill: parent
    }
    Rectangle {
        objectName: "statusEdge"
        anchors.right: parent.right
        width: 3
        height: parent.height
        color: root.edge
    }
    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        y: 12
        spacing: 6

        Item {
            width: parent.width
            height: Math.max(subjectLabel.implicitHeight, badge.implicitHeight)
            ZuvoLabel {
                id: subjectLabel
                objectName: "ticketSubject"
                anchors.left: parent.left
                anchors.right: badge.left
                anchors.rightMargin: 8
                text: root.subject
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: ZuvoTheme.text.titleSmall.withSize(13).withWeight(Font.Bold)
                           .withColor(root.selected ? ZuvoTheme.colors.ink : ZuvoTheme.neutral.rowText)
            }
            ZuvoBadge {
                id: badge
                anchors.right: parent.right
                label: root.statusLabel
                statusStyle: root.statusStyle
            }
        }
        TicketMeta {
            width: parent.width
            number: root.number
            second: root.when
            color: ZuvoTheme.neutral.timestamp
            fontSize: 11
        }
    }
}
