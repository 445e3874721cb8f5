pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One statement page: a header row, then a row per movement with its direction badge.
ZuvoCard {
    id: root

    // TransactionRow rows.
    property RowList rows

    readonly property real _side: 18
    readonly property real _cells: width - 2 * _side - 52

    // The columns' shares of the width, in percent.
    function cellWidth(i) { return Math.floor(_cells * [16, 34, 14, 18, 18][i] / 100) }
    function endAligned(i) { return i >= 3 }

    padding: 0
    radius: 18
    height: column.height

    Column {
        id: column
        width: root.width

        Rectangle {
            objectName: "tableHeader"
            width: parent.width
            height: 44
            color: ZuvoTheme.colors.infoBg
            // Only the top corners are rounded: a square strip covers the bottom ones.
            radius: 18
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Row {
                x: root._side
                width: parent.width - 2 * root._side
                height: parent.height
                Item { width: 52; height: 1 }
                Repeater {
                    model: ["تاریخ", "شرح", "نوع", "مبلغ", "موجودی پس از"]
                    ZuvoLabel {
                        required property int index
                        required property string modelData
                        objectName: "header-" + index
                        width: root.cellWidth(index)
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: root.endAligned(index) ? Text.AlignRight : Text.AlignLeft
                        text: modelData
                        style: ZuvoTheme.text.labelMedium.withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.neutral.secondaryText)
                    }
                }
            }
        }

        Repeater {
            id: movements
            model: root.rows
            Column {
                id: line
                required property bool credit
                required property string icon
                required property string date
                required property string description
                required property string kind
                required property string amount
                required property string balance
                required property int index
                width: column.width

                Rectangle {
                    visible: line.index > 0
                    width: parent.width
                    height: 1
                    color: ZuvoTheme.neutral.hairline
                }
                HoverTint {
                    width: parent.width
                    height: cells.height + 24
                    radius: line.index === movements.count - 1 ? 18 : 0

                    Row {
                        id: cells
                        objectName: "movement-" + line.index
                        x: root._side
                        y: 12
                        width: parent.width - 2 * root._side

                        Item {
                            width: 52
                            height: 40
                            Rectangle {
                                anchors.left: parent.left
                                width: 40
                                height: 40
                                radius: 12
                                color: line.credit ? ZuvoTheme.neutral.successBg : ZuvoTheme.neutral.dangerBg
                                ZuvoIcon {
                                    anchors.centerIn: parent
                                    name: line.icon
                                    size: 20
                                    color: line.credit ? ZuvoTheme.neutral.success : ZuvoTheme.neutral.danger
                                }
                            }
                        }
                        Repeater {
                            model: [line.date, line.description, line.kind, line.amount,
                                    line.balance]
                            ZuvoLabel {
                                required property int index
                                required property string modelData
                                objectName: "cell-" + index
                                width: root.cellWidth(index)
                                height: Math.max(40, implicitHeight)
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: root.endAligned(index) ? Text.AlignRight : Text.AlignLeft
                                wrapMode: index === 1 ? Text.WordWrap : Text.NoWrap
                                elide: index === 1 ? Text.ElideNone : Text.ElideRight
                                leftPadding: index === 1 ? 12 : 0
                                // The amount runs right to left like the other signed
                                // amounts, so its sign reads first.
                                text: index === 3 ? "\u200F" + modelData : modelData
                                style: {
                                    const body = ZuvoTheme.text.bodyMedium;
                                    if (index === 0 || index === 2)
                                        return body.withColor(ZuvoTheme.neutral.muted);
                                    if (index === 3)
                                        return body.withWeight(Font.Bold).withColor(
                                                   line.credit ? ZuvoTheme.neutral.success : ZuvoTheme.neutral.danger);
                                    return body.withColor(ZuvoTheme.colors.ink);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
