pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Up to three posts of the same category, side by side.
Column {
    id: root

    signal open(string slug)

    property RowList posts
    readonly property int count: posts ? posts.count : 0
    property string categoryTitle
    readonly property real cellWidth: (width - 18 * (count - 1)) / Math.max(1, count)

    visible: count > 0
    spacing: 4

    SectionHeader {
        width: parent.width
        title: "مطالب مرتبط"
        subtitle: root.categoryTitle
    }
    Row {
        id: row
        anchors.left: parent.left
        spacing: 18
        readonly property real tallest: {
            let h = 0
            for (let i = 0; i < cards.count; ++i)
                if (cards.itemAt(i))
                    h = Math.max(h, cards.itemAt(i).implicitHeight)
            return h
        }
        Repeater {
            id: cards
            model: root.posts
            ZuvoCard {
                id: card
                required property string slug
                required property string title
                required property string cover
                required property bool hasVideo
                required property string meta
                objectName: "related-" + slug
                width: root.cellWidth
                height: row.tallest
                implicitHeight: face.implicitHeight
                tappable: true
                bordered: true
                radius: 15
                padding: 0
                semanticLabel: card.title
                onTapped: root.open(card.slug)

                Column {
                    id: face
                    width: parent.width
                    ZuvoImage {
                        width: parent.width
                        height: width / 2
                        radius: 15
                        url: card.cover
                        overlay: PlayDisc {
                            visible: card.hasVideo
                            size: 32
                            accent: true
                        }
                    }
                    Column {
                        x: 14
                        width: parent.width - 28
                        topPadding: 10
                        bottomPadding: 12
                        spacing: 6
                        ZuvoLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: card.title
                            style: ZuvoTheme.text.titleSmall.withSize(13).withWeight(Font.Bold)
                                   .withLineHeight(1.7)
                        }
                        ZuvoLabel {
                            width: parent.width
                            text: card.meta
                            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                }
            }
        }
    }
}
