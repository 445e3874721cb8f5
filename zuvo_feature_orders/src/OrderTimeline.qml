pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// "وضعیت سفارش": the four progress steps, or the reversal that replaced them.
OrderSection {
    id: root

    // The OrderStepRow steps.
    property RowList steps
    property orderReversalFace reversal
    property orderLabels labels

    readonly property bool reversed: reversal.reversed

    function when(at) {
        return FaDate.full(at) + " · " + FaDate.time(at);
    }

    title: "وضعیت سفارش"
    spacing: 16

    Column {
        objectName: "orderSteps"
        visible: !root.reversed
        width: parent.width

        Repeater {
            id: stepRepeater
            model: root.reversed ? null : root.steps

            RowLayout {
                id: step
                required property string label
                required property bool reached
                required property date at
                required property bool timed
                required property int index
                readonly property bool last: index === stepRepeater.count - 1

                objectName: "step" + index
                width: parent.width
                spacing: 12

                Item {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: true
                    implicitWidth: 16
                    implicitHeight: 16

                    Rectangle {
                        id: marker
                        width: 16
                        height: 16
                        radius: 8
                        color: step.reached ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.surface
                        border.width: 1.5
                        border.color: step.reached ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.disabledBorder
                        ZuvoIcon {
                            anchors.centerIn: parent
                            visible: step.reached
                            name: "check"
                            size: 10
                            color: ZuvoTheme.neutral.inverseInk
                        }
                    }
                    Rectangle {
                        visible: !step.last
                        anchors.horizontalCenter: marker.horizontalCenter
                        y: marker.height + 2
                        width: 1.5
                        height: Math.max(0, parent.height - marker.height - 4)
                        color: step.reached ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.neutral.stepIdle
                    }
                }
                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    bottomPadding: step.last ? 0 : 18
                    spacing: 2

                    ZuvoLabel {
                        objectName: "stepLabel"
                        width: parent.width
                        text: step.label
                        style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                               .withColor(step.reached ? ZuvoTheme.colors.ink : ZuvoTheme.neutral.muted)
                    }
                    ZuvoLabel {
                        objectName: "stepTime"
                        width: parent.width
                        visible: step.timed
                        text: visible ? root.when(step.at) : ""
                        style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                    }
                }
            }
        }
    }

    RowLayout {
        objectName: "orderReversal"
        visible: root.reversed
        width: parent.width
        spacing: 10

        ZuvoIcon {
            Layout.alignment: Qt.AlignTop
            name: "remove_circle_outline"
            size: 18
            color: ZuvoTheme.neutral.danger
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            ZuvoLabel {
                objectName: "reversalLabel"
                width: parent.width
                readonly property string label: root.reversed ? root.labels.reversal(root.reversal.status) : ""
                visible: label !== ""
                text: label
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.danger)
            }
            ZuvoLabel {
                objectName: "reversalTime"
                width: parent.width
                text: root.reversed ? root.when(root.reversal.at) : ""
                style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                objectName: "reversalNote"
                width: parent.width
                visible: root.reversed && root.reversal.note !== ""
                text: visible ? root.reversal.note : ""
                wrapMode: Text.WordWrap
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            }
        }
    }
}
