pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A dialog step: its title in 16 px bold, then its parts stretched to the dialog's width.
Column {
    id: root

    property string title
    default property alias content: parts.data

    spacing: 16

    ZuvoLabel {
        objectName: "dialogTitle"
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.title
        style: ZuvoTheme.text.titleSmall.withSize(16).withWeight(Font.Bold)
    }
    Column {
        id: parts
        width: parent.width
        spacing: 14
    }
}
