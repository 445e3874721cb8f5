pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// One hit: its picture or kind icon, the title with the match marked, the secondary line.
ShellTappable {
    id: root

    // A SearchHitRow's roles.
    required property int position
    required property string kind
    required property string title
    required property searchTitleRuns runs
    required property string secondary
    required property string coverUrl
    required property bool openable
    property bool active: false

    signal entered()

    readonly property zuvoTextStyle _titleStyle: ZuvoTheme.text.titleSmall.withSize(13.5).withWeight(Font.Bold)
    readonly property string titleHtml: {
        const esc = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
        const marked = runs.match === ""
                       ? ""
                       : "<span style=\"color:" + ZuvoTheme.colors.primaryDeep + ";background-color:"
                         + ZuvoTheme.colors.primarySoft + "\">" + esc(runs.match) + "</span>";
        return esc(runs.before) + marked + esc(runs.after);
    }

    tappable: openable
    radius: 13
    minSize: 44
    semanticLabel: "نتیجه" + ": " + title
    implicitHeight: Math.max(44, face.implicitHeight + 16)

    HoverHandler {
        onHoveredChanged: if (hovered) root.entered()
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: root.active || root.hovered ? ZuvoTheme.colors.primarySoft : "transparent"

        Row {
            id: face
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 10

            Item {
                width: 32
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                readonly property bool pictured: root.kind === "courses" || root.kind === "posts"

                ZuvoImage {
                    objectName: "cover"
                    anchors.fill: parent
                    visible: parent.pictured
                    url: root.coverUrl
                    radius: 8
                }
                Rectangle {
                    anchors.fill: parent
                    visible: !parent.pictured
                    radius: 8
                    color: ZuvoTheme.neutral.page
                    border.width: 1
                    border.color: ZuvoTheme.neutral.hairline
                    ZuvoIcon {
                        anchors.centerIn: parent
                        size: 16
                        color: ZuvoTheme.neutral.searchHint
                        name: root.kind === "parts" ? "memory"
                              : root.kind === "lessons" ? "play_circle" : "headset_mic"
                    }
                }
            }
            Column {
                width: face.width - 32 - face.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                // One paragraph, so the runs shape and order as one line; every run is
                // escaped, the service's text is never read as markup.
                Text {
                    id: titleText
                    objectName: "title"
                    width: parent.width
                    textFormat: Text.RichText
                    text: root.titleHtml
                    font: root._titleStyle.font
                    color: ZuvoTheme.colors.ink
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    clip: true
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }
                ZuvoLabel {
                    objectName: "secondary"
                    width: parent.width
                    visible: text !== ""
                    text: root.secondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    style: ZuvoTheme.text.labelSmall.withSize(10.5).withColor(ZuvoTheme.neutral.muted)
                }
            }
        }
    }
}
