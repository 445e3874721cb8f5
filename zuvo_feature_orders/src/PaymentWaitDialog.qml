pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The modal wait over the payment page: a click outside its card does nothing, only its two
// buttons act.
Item {
    id: root

    signal done()
    signal cancelled()

    property string title
    property string hint

    Rectangle {
        anchors.fill: parent
        color: ZuvoTheme.colors.ink
        opacity: 0.55
    }
    // Swallows every click on the barrier.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }
    ZuvoCard {
        id: card
        objectName: "paymentWait"
        anchors.centerIn: parent
        width: 420
        height: column.implicitHeight + 2 * padding
        padding: 24
        raised: true

        Column {
            id: column
            width: card.width - 2 * card.padding
            spacing: 14

            ZuvoSpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                strokeWidth: 3
                color: ZuvoTheme.colors.primaryDeep
                Accessible.name: root.title
            }
            ZuvoLabel {
                objectName: "waitTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.title
                style: ZuvoTheme.text.titleSmall
            }
            ZuvoLabel {
                objectName: "waitHint"
                width: parent.width
                visible: root.hint !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.hint
                style: ZuvoTheme.text.bodySmall.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoButton {
                id: doneButton
                objectName: "paymentDone"
                width: parent.width
                expand: true
                label: "پرداخت را انجام دادم"
                onClicked: root.done()
            }
            ZuvoButton {
                objectName: "paymentCancel"
                width: parent.width
                expand: true
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                label: "لغو"
                onClicked: root.cancelled()
            }
        }
    }
    // Modal: the keys stay on the two buttons; Escape is "لغو".
    ZuvoFocusTrap {
        initialFocus: doneButton
        onEscaped: root.cancelled()
    }
}
