pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lesson's files in rows of two cards (one below 1100 wide), each with its kind, size and
// download link.
Column {
    id: root

    property StudyPanel panel
    property real windowWidth: 1380
    // The study panel's attachments are still a variant list of maps.
    readonly property var files: panel ? panel.attachments : []
    readonly property int perRow: windowWidth < 1100 ? 1 : 2
    readonly property real cardWidth: (width - (perRow - 1) * 12) / perRow

    spacing: 12

    ZuvoLabel {
        visible: root.files.length === 0
        width: root.width
        text: "برای این درس فایلی ثبت نشده است"
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
    }
    Flow {
        width: root.width
        spacing: 12

        Repeater {
            model: root.files
            delegate: ZuvoCard {
                id: card
                // One of those attachments, a map.
                required property var modelData
                required property int index
                objectName: "attachment" + index
                width: root.cardWidth
                radius: 12

                Item {
                    width: parent.width
                    implicitHeight: Math.max(tile.height, texts.implicitHeight)

                    Rectangle {
                        id: tile
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        radius: 10
                        color: card.modelData.pdf ? ZuvoTheme.neutral.dangerBg : ZuvoTheme.colors.infoBg

                        ZuvoLabel {
                            objectName: "kind"
                            anchors.centerIn: parent
                            text: card.modelData.kind
                            style: (card.modelData.latinKind ? ZuvoTheme.text.labelMedium.latin()
                                                             : ZuvoTheme.text.labelMedium)
                                   .withColor(card.modelData.pdf ? ZuvoTheme.neutral.danger : ZuvoTheme.colors.info)
                            LayoutMirroring.enabled: false
                        }
                    }
                    Column {
                        id: texts
                        anchors.left: tile.right
                        anchors.leftMargin: 12
                        anchors.right: end.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        ZuvoLabel {
                            width: parent.width
                            text: card.modelData.title
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            style: ZuvoTheme.text.titleSmall
                        }
                        ZuvoLabel {
                            objectName: "size"
                            width: parent.width
                            text: card.modelData.size
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        }
                        ZuvoLabel {
                            objectName: "failure"
                            width: parent.width
                            visible: card.modelData.failure !== ""
                            wrapMode: Text.WordWrap
                            text: card.modelData.failure
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.danger)
                        }
                    }
                    Item {
                        id: end
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.modelData.downloading ? 20 : link.visible ? link.width : 0
                        height: 44

                        ZuvoSpinner {
                            anchors.centerIn: parent
                            visible: card.modelData.downloading
                            width: 18
                            height: 18
                        }
                        ShellTappable {
                            id: link
                            objectName: "download"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !card.modelData.downloading && root.panel !== null
                                     && root.panel.canDownload
                            width: linkText.implicitWidth + 8
                            height: 32
                            radius: 6
                            semanticLabel: "دانلود " + card.modelData.title
                            tooltip: "دانلود " + card.modelData.title
                            onTapped: root.panel.download(card.modelData.id)

                            ZuvoLabel {
                                id: linkText
                                anchors.centerIn: parent
                                text: "دانلود"
                                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.info)
                                font.underline: link.hovered
                            }
                        }
                    }
                }
            }
        }
    }
    ZuvoLabel {
        objectName: "noDownloads"
        visible: root.files.length > 0 && root.panel !== null && !root.panel.canDownload
        width: root.width
        text: "دانلود روی این دستگاه در دسترس نیست"
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
    }
}
