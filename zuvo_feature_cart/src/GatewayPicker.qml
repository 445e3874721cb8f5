pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The payment gateways in a grid: the direct ones, then the credit ones under their heading.
CheckoutSection {
    id: root

    signal select(string id)
    signal support()

    // The checkout's GatewayRow models.
    required property RowList direct
    required property RowList credit
    property int columns: 2
    readonly property bool none: directRepeater.count === 0 && creditRepeater.count === 0

    title: "روش پرداخت"

    Column {
        objectName: "noGateways"
        width: parent.width
        visible: root.none
        spacing: 10
        ZuvoLabel {
            width: parent.width
            text: "در حال حاضر درگاه پرداختی فعال نیست"
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
        }
        ZuvoButton {
            objectName: "gatewaySupport"
            anchors.left: parent.left
            variant: ZuvoButton.Outlined
            size: ZuvoButton.Compact
            label: "تماس با پشتیبانی"
            onClicked: root.support()
        }
    }

    Grid {
        objectName: "directGrid"
        width: parent.width
        visible: directRepeater.count > 0
        columns: root.columns
        spacing: 10
        Repeater {
            id: directRepeater
            model: root.direct
            GatewayRow {
                width: (root.width - 2 * root.padding - (root.columns - 1) * 10) / root.columns
                onSelect: (id) => root.select(id)
            }
        }
    }
    ZuvoLabel {
        objectName: "creditHeading"
        width: parent.width
        visible: creditRepeater.count > 0
        text: "پرداخت اعتباری و قسطی"
        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
    }
    Grid {
        width: parent.width
        visible: creditRepeater.count > 0
        columns: root.columns
        spacing: 10
        Repeater {
            id: creditRepeater
            model: root.credit
            GatewayRow {
                width: (root.width - 2 * root.padding - (root.columns - 1) * 10) / root.columns
                onSelect: (id) => root.select(id)
            }
        }
    }
}
