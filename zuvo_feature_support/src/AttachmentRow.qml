pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The files staged to send and the button that picks more; nothing without either.
Item {
    id: root

    signal pick()
    signal remove(int index)

    property RowList files
    property bool canPick: false
    // Fewer than five files are staged.
    property bool canAttach: true

    visible: canPick || (files !== null && files.count > 0)
    implicitHeight: visible ? flow.implicitHeight : 0

    Flow {
        id: flow
        width: parent.width
        spacing: 8

        ZuvoButton {
            objectName: "attachFile"
            visible: root.canPick
            label: "پیوست فایل"
            icon: "attach_file"
            variant: ZuvoButton.Text
            enabled: root.canAttach
            onClicked: root.pick()
        }
        Repeater {
            model: root.files
            Rectangle {
                id: staged
                required property string name
                required property string size
                required property string remove
                required property int index
                objectName: "staged-" + index
                height: 34
                width: Math.min(flow.width, chipRow.implicitWidth + 16)
                radius: 17
                color: ZuvoTheme.neutral.attachmentBg
                Row {
                    id: chipRow
                    x: 10
                    height: parent.height
                    spacing: 6
                    ZuvoLabel {
                        width: Math.min(implicitWidth, flow.width - sizeText.implicitWidth - 70)
                        anchors.verticalCenter: parent.verticalCenter
                        text: staged.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: ZuvoTheme.text.bodySmall.withSize(12)
                    }
                    ZuvoLabel {
                        id: sizeText
                        anchors.verticalCenter: parent.verticalCenter
                        text: staged.size
                        style: ZuvoTheme.text.bodySmall.withSize(11).withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoIconButton {
                        objectName: "removeStaged"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 26
                        icon: "close"
                        tooltip: staged.remove
                        onClicked: root.remove(staged.index)
                    }
                }
            }
        }
    }
}
