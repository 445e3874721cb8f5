pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One line of the cart: picture, name and meta, quantity, its total and the bin.
ZuvoCard {
    id: root

    signal quantityChosen(real id, int value)
    signal remove(real id)

    // A CartRow; the id is a real, as it is a qint64.
    required property real lineId
    required property string name
    required property string image
    required property string meta
    required property bool available
    required property int quantity
    required property string total
    required property bool busy
    required property bool stepper

    objectName: "cartLine-" + lineId
    height: 74 + 2 * padding
    padding: 14
    opacity: available ? 1 : 0.55

    HoverTint {
        anchors.fill: parent
        anchors.margins: -root.padding
        radius: root.radius
    }

    ZuvoImage {
        id: picture
        anchors.left: parent.left
        width: 74
        height: 74
        radius: 12
        url: root.image
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 14
        anchors.right: quantityBox.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        ZuvoLabel {
            objectName: "lineTitle"
            width: parent.width
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            text: root.name
            style: ZuvoTheme.text.titleSmall
        }
        ZuvoLabel {
            width: parent.width
            visible: root.available && root.meta !== ""
            elide: Text.ElideRight
            text: root.meta
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
        ZuvoBadge {
            objectName: "unavailableBadge"
            anchors.left: parent.left
            visible: !root.available
            label: "ناموجود"
            statusStyle: ZuvoTheme.colors.tint("danger")
        }
    }
    Item {
        id: quantityBox
        anchors.right: totalLabel.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: root.stepper ? quantityStepper.implicitWidth : pinned.implicitWidth
        height: 44
        QtyStepper {
            id: quantityStepper
            objectName: "lineStepper"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.stepper
            enabled: !root.busy
            value: root.quantity
            onStepped: (v) => root.quantityChosen(root.lineId, v)
        }
        ZuvoLabel {
            id: pinned
            objectName: "pinnedQty"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.stepper
            text: Fa.counted(root.quantity, "عدد")
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
    }
    ZuvoLabel {
        id: totalLabel
        objectName: "lineTotal"
        anchors.right: bin.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(130, implicitWidth)
        horizontalAlignment: Text.AlignRight
        text: root.total
        style: ZuvoTheme.text.titleSmall
    }
    ZuvoIconButton {
        id: bin
        objectName: "lineRemove"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: 34
        icon: "delete_outline"
        color: ZuvoTheme.neutral.danger
        tooltip: "حذف"
        actionable: !root.busy
        onClicked: if (!root.busy) root.remove(root.lineId)
    }
}
