pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One card of the filter column, with an optional title.
ZuvoCard {
    id: root
    property string title
    default property alias body: inner.data

    padding: 16
    radius: 16

    Column {
        width: parent.width
        spacing: 12
        ZuvoLabel {
            visible: root.title !== ""
            width: parent.width
            text: root.title
            style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        Column {
            id: inner
            width: parent.width
        }
    }
}
