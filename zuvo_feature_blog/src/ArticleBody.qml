pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The blocks of one part of a post (a section row): headings, paragraphs, image panels and
// code boxes.
Column {
    id: root

    required property int position
    required property bool headed
    required property RowList blocks

    objectName: "section" + position

    spacing: 12

    // Each block is the one of four faces its kind asks for; Repeaters, not a Loader, which
    // cannot make a bound component on Qt 6.4.
    Repeater {
        model: root.blocks
        Column {
            id: block
            required property string kind
            required property string text
            required property int level
            width: root.width

            Repeater {
                model: block.kind === "heading" ? 1 : 0
                ZuvoSelectableText {
                    width: block.width
                    wrapMode: TextEdit.WordWrap
                    text: block.text
                    style: ZuvoTheme.text.titleMedium.withSize(block.level === 1 ? 17
                                                               : block.level === 2 ? 16 : 14)
                           .withWeight(Font.Bold)
                }
            }
            Repeater {
                model: block.kind !== "heading" && block.kind !== "image" && block.kind !== "code" ? 1 : 0
                ZuvoSelectableText {
                    width: block.width
                    wrapMode: TextEdit.WordWrap
                    text: block.text
                    style: ZuvoTheme.text.bodyMedium.withSize(13).withLineHeight(2.0)
                }
            }
            Repeater {
                model: block.kind === "image" ? 1 : 0
                MediaPlaceholder {
                    width: block.width
                    height: 180
                    radius: 13
                    semanticLabel: block.text
                }
            }
            Repeater {
                model: block.kind === "code" ? 1 : 0
                Rectangle {
                    width: block.width
                    implicitHeight: codeText.implicitHeight + 28
                    radius: 13
                    color: ZuvoTheme.neutral.quoteBg
                    border.width: 1
                    border.color: ZuvoTheme.neutral.hairline
                    Flickable {
                        anchors.fill: parent
                        anchors.margins: 14
                        contentWidth: codeText.implicitWidth
                        contentHeight: height
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        LayoutMirroring.enabled: false
                        LayoutMirroring.childrenInherit: true
                        // 1.7 times the size, as every text style counts its line height.
                        ZuvoSelectableText {
                            id: codeText
                            objectName: "codeText"
                            text: block.text
                            wrapMode: TextEdit.NoWrap
                            style: ZuvoTheme.text.bodyMedium.latin().withSize(12).withLineHeight(1.7)
                        }
                    }
                }
            }
        }
    }
}
