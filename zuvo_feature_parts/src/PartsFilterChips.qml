pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The active filters as removable chips, and the link that clears them all.
Flow {
    id: root
    property PartsPage model

    spacing: 9

    ZuvoLabel {
        height: 44
        verticalAlignment: Text.AlignVCenter
        text: "فیلترهای فعال:"
        style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.secondaryText)
    }
    Repeater {
        model: root.model.chips
        ShellTappable {
            id: chip
            required property string label
            required property string semantic
            required property int index
            objectName: "chip:" + index
            radius: 9
            minSize: 44
            semanticLabel: semantic
            onTapped: root.model.removeChip(index)
            Item {
                implicitWidth: Math.min(face.implicitWidth, root.width)
                implicitHeight: 44
                Rectangle {
                    id: face
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    implicitWidth: chipText.implicitWidth + 7 + 13 + 22
                    height: chipText.implicitHeight + 12
                    radius: 9
                    color: chip.hovered ? ZuvoTheme.colors.primarySoft : ZuvoTheme.colors.infoBg
                    Behavior on color { ColorAnimation { duration: ZuvoMotion.respecting(150) } }
                    Row {
                        x: 11
                        width: parent.width - 22
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 7
                        ZuvoLabel {
                            id: chipText
                            width: Math.min(implicitWidth, parent.width - 20)
                            text: chip.label
                            elide: Text.ElideRight
                            anchors.verticalCenter: parent.verticalCenter
                            style: ZuvoTheme.text.labelMedium.withSize(11.5).withWeight(Font.Bold)
                                   .withColor(chip.hovered ? ZuvoTheme.colors.primaryDeep
                                                           : ZuvoTheme.colors.info)
                        }
                        ZuvoIcon {
                            name: "close"
                            size: 13
                            anchors.verticalCenter: parent.verticalCenter
                            color: chip.hovered ? ZuvoTheme.colors.primaryDeep : ZuvoTheme.colors.info
                        }
                    }
                }
            }
        }
    }
    ShellTappable {
        id: clearAll
        objectName: "clearAll"
        radius: 8
        minSize: 44
        semanticLabel: "پاک‌کردن همه"
        onTapped: root.model.clearFilters()
        Item {
            implicitWidth: clearText.implicitWidth + 8
            implicitHeight: 44
            ZuvoLabel {
                id: clearText
                anchors.centerIn: parent
                text: "پاک‌کردن همه"
                style: ZuvoTheme.text.labelMedium.withSize(11.5).withWeight(Font.Bold)
                       .withColor(ZuvoTheme.neutral.danger)
            }
        }
    }
}
