pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The part's pictures, one square page each, with dots up to eight pages and a counter pill
// from nine.
Item {
    id: root
    // The picture addresses.
    property list<string> images
    property string name
    // Words the page counter; none without it.
    property PartDetailPage model
    readonly property int pages: Math.max(1, images.length)
    // The page shown.
    property int index: 0

    function pageLabel(position: int, count: int): string {
        return root.model ? root.model.galleryPage(position, count) : "";
    }

    implicitHeight: width

    ListView {
        id: view
        objectName: "galleryPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        onMovementEnded: root.index = Math.max(0, indexAt(contentX + width / 2, height / 2))
        onWidthChanged: positionViewAtIndex(root.index, ListView.Beginning)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.pages
        delegate: ZuvoImage {
            required property int index
            width: view.width
            height: view.height
            url: root.images.length > 0 ? root.images[index] : ""
            semanticLabel: root.pages === 1 ? root.name : root.pageLabel(index + 1, root.pages)
        }
    }

    Row {
        objectName: "galleryDots"
        visible: root.pages > 1 && root.pages <= 8
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        Accessible.ignored: true
        Repeater {
            model: parent.visible ? root.pages : 0
            Item {
                id: dot
                required property int index
                width: (index === root.index ? 16 : 6) + 6
                height: 6
                Rectangle {
                    anchors.centerIn: parent
                    width: dot.index === root.index ? 16 : 6
                    height: 6
                    radius: 3
                    color: dot.index === root.index ? ZuvoTheme.neutral.surface : ZuvoTheme.neutral.onDark25
                }
            }
        }
    }

    Rectangle {
        objectName: "galleryPill"
        visible: root.pages >= 9
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: pillText.implicitWidth + 20
        height: pillText.implicitHeight + 8
        radius: height / 2
        color: ZuvoTheme.neutral.scrim75
        ZuvoLabel {
            id: pillText
            objectName: "galleryPillText"
            anchors.centerIn: parent
            text: root.pageLabel(root.index + 1, root.pages)
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.neutral.onVideoSoft)
        }
    }
}
