pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A titled card holding one section of the checkout.
ZuvoCard {
    id: card

    property string title
    default property alias body: content.data

    implicitHeight: column.implicitHeight + 2 * padding
    padding: 18

    Column {
        id: column
        width: card.width - 2 * card.padding
        spacing: 14
        ZuvoLabel {
            width: parent.width
            text: card.title
            style: ZuvoTheme.text.titleSmall
        }
        Column {
            id: content
            width: parent.width
            spacing: 10
        }
    }
}
