pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lesson's files in rows of two cards (one below 1100 wide), each with its kind, size and
// download link.
Column {
    id: root

    property LessonPage page
    property real windowWidth: 1380
    readonly property int fileCount: page ? page.attachments.count : 0
    readonly property int perRow: windowWidth < 1100 ? 1 : 2
    readonly property real cardWidth: (width - (perRow - 1) * 12) / perRow

    spacing: 12

    ZuvoLabel {
        visible: root.fileCount === 0
        width: root.width
        text: "برای این درس فایلی ثبت نشده است"
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
    }
    Flow {
        width: root.width
        spacing: 12

        Repeater {
            model: root.page ? root.page.attachments : null
            delegate: ZuvoCard {
                id: card
                required property string attachmentId
                required property string title
                required property string kind
                required property bool latinKind
                required property bool pdf
                required property string size
                required property bool downloading
                required property string failure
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
                        color: card.pdf ? ZuvoTheme.neutral.dangerBg : ZuvoTheme.colors.infoBg

                        ZuvoLabel {
                            objectName: "kind"
                            anchors.centerIn: parent
                            text: card.kind
                            style: (card.latinKind ? ZuvoTheme.text.labelMedium.latin()
                                                             : ZuvoTheme.text.labelMedium)
                                   .withColor(card.pdf ? ZuvoTheme.neutral.danger : ZuvoTheme.colors.info)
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
                            text: card.title
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            style: ZuvoTheme.text.titleSmall
                        }
                        ZuvoLabel {
                            objectName: "size"
                            width: parent.width
                            text: card.size
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                        }
                        ZuvoLabel {
                            objectName: "failure"
                            width: parent.width
                            visible: card.failure !== ""
                            wrapMode: Text.WordWrap
                            text: card.failure
                            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.danger)
                        }
                    }
                    Item {
                        id: end
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.downloading ? 20 : link.visible ? link.width : 0
                        height: 44

                        ZuvoSpinner {
                            anchors.centerIn: parent
                            visible: card.downloading
                            width: 18
                            height: 18
                        }
                        ShellTappable {
                            id: link
                            objectName: "download"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !card.downloading && root.page !== null && root.page.canDownload
                            width: linkText.implicitWidth + 8
                            height: 32
                            radius: 6
                            semanticLabel: "دانلود " + card.title
                            tooltip: "دانلود " + card.title
                            onTapped: root.page.saveAttachment(card.attachmentId)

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
        visible: root.fileCount > 0 && root.page !== null && !root.page.canDownload
        width: root.width
        text: "دانلود روی این دستگاه در دسترس نیست"
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
    }
}
