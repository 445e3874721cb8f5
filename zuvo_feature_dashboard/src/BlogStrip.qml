pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Picks from the blog: a lead card when the first pick has a cover, the rest as rows.
Column {
    id: root

    property var lead // a pick, or undefined
    property var rows: []

    signal openPost(string slug)
    signal openAll()

    readonly property bool _hasLead: lead !== undefined && lead !== null

    // Whether the section shows at all: without posts, it is left out.
    readonly property bool shows: _hasLead || rows.length > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "از بلاگ"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    Item {
        width: root.width
        height: Math.max(leadCard.visible ? leadCard.height : 0,
                         list.visible ? list.implicitHeight : 0)
        readonly property real half: (width - 18) / 2

        ShellTappable {
            id: leadCard
            objectName: "blogLead"
            visible: root._hasLead
            anchors.left: parent.left
            anchors.top: parent.top
            width: parent.half
            height: width * 9 / 16
            radius: 18
            semanticLabel: root._hasLead ? root.lead.semantic : ""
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
                        url: root._hasLead ? root.lead.coverUrl : ""
                    }
                    ZuvoFill {
                        anchors.fill: parent
                        radius: 18
                        gradient: ZuvoTheme.gradients.playerOverlay
                    }
                    TintBadge {
                        visible: root._hasLead && root.lead.isVideo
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
                            text: root._hasLead ? root.lead.title : ""
                            style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                                   .withColor("white")
                        }
                        ZuvoLabel {
                            width: parent.width
                            text: root._hasLead ? root.lead.readingTime : ""
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.onDark90)
                        }
                    }
                }
            ]
        }
        DashPanel {
            id: list
            objectName: "blogRows"
            visible: root.rows.length > 0
            anchors.right: parent.right
            anchors.top: parent.top
            width: root._hasLead ? parent.half : parent.width
            items: root.rows
            delegate: HoverRow {
                id: post
                required property var modelData
                required property int index
                ruled: post.index > 0
                semanticLabel: post.modelData.semantic
                onTapped: root.openPost(post.modelData.slug)
                implicitHeight: Math.max(title.implicitHeight, reading.implicitHeight) + 26
                Rectangle {
                    id: dot
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: post.modelData.isVideo ? ZuvoTheme.neutral.danger : ZuvoTheme.colors.primary
                }
                ZuvoLabel {
                    id: title
                    anchors.left: dot.right
                    anchors.leftMargin: 12
                    anchors.right: reading.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: post.modelData.title
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
                }
                ZuvoLabel {
                    id: reading
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: post.modelData.readingTime
                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                }
            }
        }
    }
}
