pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// The status chip of an order: its label on the status tint, or only a dot in the tint's
// colour when the status has no label.
Rectangle {
    id: root

    property int status
    property orderLabels labels

    readonly property string label: labels.badge(status)
    readonly property string tint: labels.tint(status)
    readonly property color foreground: tint === "delivered" ? ZuvoTheme.colors.tint("success").foreground
                                        : tint === "reversed" ? ZuvoTheme.neutral.danger
                                        : tint === "waiting" ? ZuvoTheme.neutral.muted
                                        : ZuvoTheme.colors.primaryDeep

    implicitWidth: label !== "" ? text.implicitWidth + 20 : 26
    implicitHeight: 26
    radius: 13
    color: tint === "delivered" ? ZuvoTheme.colors.tint("success").background
           : tint === "reversed" ? ZuvoTheme.colors.tint("danger").background
           : tint === "waiting" ? ZuvoTheme.neutral.starEmptyDisplay
           : ZuvoTheme.colors.primarySoft

    Accessible.role: Accessible.StaticText
    Accessible.name: label

    ZuvoLabel {
        id: text
        objectName: "statusLabel"
        visible: root.label !== ""
        anchors.centerIn: parent
        text: root.label
        style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold)
        color: root.foreground
    }
    Rectangle {
        objectName: "statusDot"
        visible: root.label === ""
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: 4
        color: root.foreground
    }
}
