pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One ticket of the list: subject, status and meta line, a status edge on the end side.
ShellTappable {
    id: root

    property var ticket: ({})
    readonly property bool selected: ticket.selected === true

    objectName: "ticket-" + (ticket.number || "")
    implicitHeight: content.implicitHeight + 24
    semanticLabel: ticket.subject || ""
    onTapped: root.opened(ticket.number || "")

    signal opened(string number)

    Rectangle {
        objectName: "rowFace"
        anchors.fill: parent
        color: root.selected ? ZuvoTheme.neutral.rowSelected : "white"
    }
    HoverTint {
        anchors.fill: parent
    }
    Rectangle {
        objectName: "statusEdge"
        anchors.right: parent.right
        width: 3
        height: parent.height
        color: root.ticket.edge || ZuvoTheme.neutral.warning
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
            height: Math.max(subject.implicitHeight, badge.implicitHeight)
            ZuvoLabel {
                id: subject
                objectName: "ticketSubject"
                anchors.left: parent.left
                anchors.right: badge.left
                anchors.rightMargin: 8
                text: root.ticket.subject || ""
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: ZuvoTheme.text.titleSmall.withSize(13).withWeight(Font.Bold)
                           .withColor(root.selected ? ZuvoTheme.colors.ink : ZuvoTheme.neutral.rowText)
            }
            ZuvoBadge {
                id: badge
                anchors.right: parent.right
                label: root.ticket.statusLabel || ""
                statusStyle: root.ticket.style
            }
        }
        TicketMeta {
            width: parent.width
            number: root.ticket.number || ""
            second: root.ticket.when || ""
            color: ZuvoTheme.neutral.timestamp
            fontSize: 11
        }
    }
}
