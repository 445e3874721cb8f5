pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// A Jalali month grid on which two taps pick a range; "تأیید" answers it, anything else
// closes the dialog without an answer.
Popup {
    id: dialog

    signal picked(date from, date to)

    // The month grid's model, made for this opening.
    property JalaliRangePicker picker: null

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: ZuvoTheme.neutral.surface
        radius: 18
        ZuvoFocusTrap {
            onEscaped: dialog.close()
        }
    }

    // The overlay is outside the mirrored root: the dialog mirrors itself. The popup sizes
    // itself to this one child.
    Column {
        width: 344
        spacing: 12
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Item {
            width: 344
            height: 40
            ZuvoIconButton {
                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron_right"
                tooltip: "ماه قبل"
                onClicked: dialog.picker.previousMonth()
            }
            ZuvoLabel {
                objectName: "monthTitle"
                anchors.centerIn: parent
                text: dialog.picker ? dialog.picker.title : ""
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
            }
            ZuvoIconButton {
                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron_left"
                tooltip: "ماه بعد"
                onClicked: dialog.picker.nextMonth()
            }
        }

        Grid {
            objectName: "weekStrip"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7
            Repeater {
                model: ["ش", "ی", "د", "س", "چ", "پ", "ج"]
                ZuvoLabel {
                    required property string modelData
                    width: 44
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }

        Grid {
            objectName: "monthGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7
            Repeater {
                model: dialog.picker ? dialog.picker.leadingBlanks : 0
                Item { width: 44; height: 44 }
            }
            Repeater {
                model: dialog.picker ? dialog.picker.days : null
                ShellTappable {
                    id: day
                    required property string number
                    required property string label
                    required property date at
                    required property bool selected
                    required property bool inRange
                    objectName: "day-" + number
                    width: 44
                    height: 44
                    radius: 10
                    tooltip: label
                    semanticLabel: label
                    Accessible.selected: selected || inRange
                    onTapped: dialog.picker.tap(day.at)
                    Rectangle {
                        implicitWidth: 44
                        implicitHeight: 44
                        radius: 10
                        color: day.selected ? ZuvoTheme.colors.primaryDeep
                             : day.inRange ? ZuvoTheme.colors.primarySoft
                             : day.hovered ? ZuvoTheme.colors.infoBg : "transparent"
                        ZuvoLabel {
                            anchors.centerIn: parent
                            text: day.number
                            style: day.selected
                                   ? ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                                   : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink)
                        }
                    }
                }
            }
        }

        ZuvoLabel {
            objectName: "rangeStatus"
            width: 344
            horizontalAlignment: Text.AlignHCenter
            text: dialog.picker ? dialog.picker.status : ""
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
        }

        Row {
            width: 344
            spacing: 10
            ZuvoButton {
                objectName: "rangeCancel"
                width: 167
                label: "انصراف"
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                expand: true
                onClicked: dialog.close()
            }
            ZuvoButton {
                objectName: "rangeConfirm"
                width: 167
                label: "تأیید"
                expand: true
                enabled: dialog.picker !== null && dialog.picker.canConfirm
                onClicked: {
                    const from = dialog.picker.from;
                    const to = dialog.picker.to;
                    dialog.close();
                    dialog.picked(from, to);
                }
            }
        }
    }
}
