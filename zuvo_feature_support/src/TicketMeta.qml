pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// "#" and the ticket number left to right, then "، " and a second fact cut at the line's end.
Row {
    id: root
    property string number
    property string second
    property color color: ZuvoTheme.neutral.muted
    property real fontSize: 11

    readonly property zuvoTextStyle _style: ZuvoTheme.text.bodySmall.withSize(fontSize).withColor(color)

    PersianLtrText {
        id: code
        objectName: "ticketNumber"
        text: "#" + root.number
        style: root._style
        anchors.verticalCenter: parent.verticalCenter
    }
    ZuvoLabel {
        objectName: "ticketSecond"
        width: Math.max(0, root.width - code.implicitWidth)
        text: "، " + root.second
        style: root._style
        elide: Text.ElideRight
        maximumLineCount: 1
        anchors.verticalCenter: parent.verticalCenter
    }
}
