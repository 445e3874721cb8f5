pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// Picks from the blog: a lead card when the first pick has a cover, the rest as rows.
DashSection {
    id: root

    property bool hasLead: false
    property blogCard lead
    property alias rows: list.model

    signal openPost(string slug)
    signal openAll()

    // Whether the section shows at all: without posts, it is left out.
    shows: hasLead || list.count > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "از بلاگ"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    Item {
        id: pair
        width: root.width
        height: Math.max(leadCard.visible ? leadCard.height : 0,
                         list.visible ? list.implicitHeight : 0)
        readonly property real half: (width - 18) / 2

        ShellTappable {
            id: leadCard
            objectName: "blogLead"
            visible: root.hasLead
            anchors.left: parent.left
            anchors.top: parent.top
            width: pair.half
            height: width * 9 / 16
            radius: 18
            semanticLabel: root.hasLead ? root.lead.semantic : ""
            onTapped: root.openPost(root.lead.slug)
            content: [
                Item {
                    width: leadCard.width
                    height: leadCard.height
                    y: leadCard.hovered ? -3 : 0
                    ZuvoShadow {
                        anchors.fill: parent
                        radius: 18
                        shadow: leadCard.hovered ? ZuvoTheme.shadows.liftHover
                                                 : ZuvoTheme.shadows.card
                    }
                    ZuvoImage {
                        anchors.fill: parent
                        radius: 18
                        url: root.hasLead ? root.lead.coverUrl : ""
                    }
                    ZuvoFill {
                        anchors.fill: parent
                        radius: 18
                        gradient: ZuvoTheme.gradients.playerOverlay
                    }
                    TintBadge {
                        visible: root.hasLead && root.lead.isVideo
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: 14
                        label: "ویدیو"
                        foreground: ZuvoTheme.neutral.danger
                        color: ZuvoTheme.neutral.dangerBg
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 16
                        spacing: 4
                        ZuvoLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: root.hasLead ? root.lead.title : ""
                            style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.neutral.inverseInk)
                        }
                        ZuvoLabel {
                            width: parent.width
                            text: root.hasLead ? root.lead.readingTime : ""
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.onDark90)
                        }
                    }
                }
            ]
        }
        DashPanel {
            id: list
            objectName: "blogRows"
            visible: list.count > 0
            anchors.right: parent.right
            anchors.top: parent.top
            width: root.hasLead ? pair.half : parent.width
            delegate: HoverRow {
                id: post
                required property string semantic
                required property string slug
                required property bool isVideo
                required property string title
                required property string readingTime
                required property int index
                ruled: post.index > 0
                semanticLabel: post.semantic
                onTapped: root.openPost(post.slug)
                implicitHeight: Math.max(titleLabel.implicitHeight, reading.implicitHeight) + 26
                Rectangle {
                    id: dot
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: post.isVideo ? ZuvoTheme.neutral.danger : ZuvoTheme.colors.primary
                }
                ZuvoLabel {
                    id: titleLabel
                    anchors.left: dot.right
                    anchors.leftMargin: 12
                    anchors.right: reading.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: post.title
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
                }
                ZuvoLabel {
                    id: reading
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: post.readingTime
                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }
    }
}
