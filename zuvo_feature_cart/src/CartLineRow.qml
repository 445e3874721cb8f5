pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One line of the cart: picture, name and meta, quantity, its total and the bin.
ZuvoCard {
    id: root

    signal quantity(var id, int value)
    signal remove(var id)

    // {id, name, image, meta, available, quantity, total, busy, stepper}
    property var line

    objectName: "cartLine-" + line.id
    height: 74 + 2 * padding
    padding: 14
    opacity: line.available ? 1 : 0.55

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
        url: root.line.image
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
            text: root.line.name
            style: ZuvoTheme.text.titleSmall
        }
        ZuvoLabel {
            width: parent.width
            visible: root.line.available && root.line.meta !== ""
            elide: Text.ElideRight
            text: root.line.meta
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }
        ZuvoBadge {
            objectName: "unavailableBadge"
            anchors.left: parent.left
            visible: !root.line.available
            label: "ناموجود"
            statusStyle: ZuvoTheme.colors.tint("danger")
        }
    }
    Item {
        id: quantityBox
        anchors.right: total.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: root.line.stepper ? stepper.implicitWidth : pinned.implicitWidth
        height: 44
        QtyStepper {
            id: stepper
            objectName: "lineStepper"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.line.stepper
            enabled: !root.line.busy
            value: root.line.quantity
            Accessible.name: "تعداد"
            onStepped: (v) => root.quantity(root.line.id, v)
        }
        ZuvoLabel {
            id: pinned
            objectName: "pinnedQty"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.line.stepper
            text: Fa.counted(root.line.quantity, "عدد")
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
    }
    ZuvoLabel {
        id: total
        objectName: "lineTotal"
        anchors.right: bin.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(130, implicitWidth)
        horizontalAlignment: Text.AlignRight
        text: root.line.total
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
        actionable: !root.line.busy
        onClicked: if (!root.line.busy) root.remove(root.line.id)
    }
}
