pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// The frame of the sign-in pages: a centred card over the brand backdrop, with a title, an
// optional subtitle, the page's form and an optional back arrow.
Rectangle {
    id: root

    signal back()

    property string title
    property string subtitle
    property bool hasBack: false
    // Under the subtitle text (the code page puts the number there).
    property Component subtitleExtra: null
    default property alias form: formColumn.data

    color: ZuvoTheme.colors.navy

    MediaPlaceholder {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: Math.max(height, cardHolder.height + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: cardHolder
            width: Math.min(420, scroller.width - 48)
            height: card.height
            x: (scroller.width - width) / 2
            y: Math.max(32, (scroller.height - height) / 2)

            // The card is the surface only: a plain card's body takes no input.
            ZuvoCard {
                id: card
                width: parent.width
                height: content.implicitHeight + 44
                padding: 22
                radius: 20
            }

            Item {
                anchors.fill: card
                anchors.margins: 22

                Column {
                    id: content
                    width: parent.width
                    spacing: 0

                    ZuvoLabel {
                        objectName: "authTitle"
                        width: parent.width
                        text: root.title
                        horizontalAlignment: Text.AlignHCenter
                        style: ZuvoTheme.text.titleMedium.withSize(17).withWeight(Font.Bold)
                               .withColor(ZuvoTheme.colors.ink)
                    }
                    Item { width: 1; height: root.subtitle !== "" ? 8 : 0 }
                    ZuvoLabel {
                        objectName: "authSubtitle"
                        visible: root.subtitle !== ""
                        width: parent.width
                        text: root.subtitle
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        style: ZuvoTheme.text.labelLarge.withSize(11.5).withWeight(Font.Medium)
                               .withColor(ZuvoTheme.neutral.secondaryText)
                    }
                    // A Repeater, not a Loader: a Loader cannot make a bound component on Qt 6.4.
                    Repeater {
                        model: root.subtitleExtra !== null ? 1 : 0
                        delegate: root.subtitleExtra
                    }
                    Item { width: 1; height: 20 }
                    Column {
                        id: formColumn
                        width: parent.width
                    }
                }
            }
        }
    }

    ZuvoIconButton {
        objectName: "authBack"
        visible: root.hasBack
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.top: parent.top
        anchors.topMargin: 4
        icon: "arrow_forward"
        tooltip: "بازگشت"
        size: 36
        // White over the dark backdrop; a tinted square would leave it white on white.
        tinted: false
        color: ZuvoTheme.neutral.inverseInk
        onClicked: root.back()
    }
}
