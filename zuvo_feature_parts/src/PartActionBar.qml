pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The strip under the part page: add to cart, or ask for a restock; nothing for a part whose
// stock is unknown.
Rectangle {
    id: root
    property PartDetailPage model

    implicitHeight: root.model.action !== "" ? button.height + 24 + 1 : 0
    color: ZuvoTheme.neutral.surface

    Rectangle {
        width: parent.width
        height: 1
        color: ZuvoTheme.neutral.hairline
    }
    ZuvoButton {
        id: button
        objectName: "partAction"
        visible: root.model.action !== ""
        y: 13
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 560) - 32
        expand: true
        label: root.model.actionLabel
        icon: root.model.action === "restock" ? "notifications_none" : ""
        variant: root.model.action === "add" ? ZuvoButton.Primary : ZuvoButton.Outlined
        busy: root.model.busy
        enabled: root.model.actionable || root.model.busy
        onClicked: root.model.action === "add" ? root.model.addToCart() : root.model.restock()
    }
}
