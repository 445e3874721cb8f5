pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The campaign banner: its picture under a dark gradient, the title and subtitle at the
// bottom, a chevron when it leads somewhere. Reports its impression when shown and whenever
// it is given a banner with another id; a tap reports the click before opening.
Item {
    id: root

    property dashBanner banner

    signal opened(string link)
    signal reported(string event, int bannerId, string placement)

    readonly property bool tappable: banner.tappable
    property int _reportedId: -1

    function _report(event) {
        root.reported(event, banner.id, banner.placement)
    }
    function _impression() {
        if (banner.id >= 0 && banner.id !== _reportedId) {
            _reportedId = banner.id
            _report("banner.impression")
        }
    }

    onBannerChanged: _impression()
    Component.onCompleted: _impression()

    implicitHeight: Math.max(132, texts.implicitHeight + 40)

    ShellTappable {
        anchors.fill: parent
        radius: 15
        tappable: root.tappable
        semanticLabel: root.banner.title
        onTapped: {
            root._report("banner.click")
            root.opened(root.banner.link)
        }
        content: [
            Item {
                anchors.fill: parent
                ZuvoImage {
                    anchors.fill: parent
                    radius: 15
                    url: root.banner.imageUrl
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 15
                    gradient: Gradient {
                        GradientStop { position: 0; color: ZuvoTheme.neutral.blackVeil10 }
                        GradientStop { position: 1; color: ZuvoTheme.neutral.blackVeil70 }
                    }
                }
            }
        ]
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: chevron.visible ? chevron.left : parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 4
        ZuvoLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.banner.title
            style: ZuvoTheme.text.headlineSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
        }
        ZuvoLabel {
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.banner.subtitle
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.onDark90)
        }
    }
    ZuvoIcon {
        id: chevron
        objectName: "bannerChevron"
        visible: root.tappable
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        name: "chevron_left"
        size: 28
        color: ZuvoTheme.neutral.inverseInk
    }
}
