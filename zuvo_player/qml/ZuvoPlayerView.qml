pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Player

// The video inside a box of the frame's aspect ratio, at the video's own ratio, with the
// watermark over it; the placeholder until a frame is shown.
Item {
    id: root

    property playerState playerState
    property QtObject frameSource: null
    property real frameAspect: 16 / 9
    property string watermarkText: ""
    property real watermarkOpacity: 0.3
    property real watermarkPeriod: 0
    // In this view's coordinates: where the page draws over the video (the watermark avoids it).
    property rect watermarkKeepClear: Qt.rect(0, 0, 0, 0)
    property bool hasWatermark: watermarkText.length > 0
    property Component placeholder: Rectangle { color: ZuvoTheme.neutral.videoGround }

    readonly property real videoAspect: playerState.videoWidth >= 1 && playerState.quality >= 1
                                        ? playerState.videoWidth / playerState.quality : 16 / 9
    readonly property bool showsFrame: playerState.hasFrame && frameSource !== null

    Item {
        id: frame
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * root.frameAspect)
        height: width / root.frameAspect

        Item {
            id: video
            objectName: "videoBox"
            anchors.centerIn: parent
            width: Math.min(frame.width, frame.height * root.videoAspect)
            height: width / root.videoAspect

            // The video item exists as soon as there is a source: through OpenGL the engine
            // waits for the item's render context before it loads anything. Repeaters, not
            // Loaders: a Loader cannot make a bound component on Qt 6.4.
            Item {
                id: videoSlot
                objectName: "videoLoader"
                anchors.fill: parent
                readonly property bool active: root.frameSource !== null
                readonly property Item item: videoItems.count > 0 ? videoItems.itemAt(0) : null
                Repeater {
                    id: videoItems
                    model: videoSlot.active ? 1 : 0
                    delegate: GraphicsInfo.api === GraphicsInfo.OpenGL ? glVideo : softwareVideo
                }
            }
            Repeater {
                model: root.showsFrame ? 0 : 1
                delegate: root.placeholder
                // It fills the video's box, as a Loader would have made it.
                onItemAdded: (index, item) => item.anchors.fill = video
            }
            ZuvoWatermark {
                anchors.fill: parent
                visible: root.hasWatermark
                text: root.watermarkText
                watermarkOpacity: root.watermarkOpacity
                periodSeconds: root.watermarkPeriod
                keepClear: Qt.rect(root.watermarkKeepClear.x - frame.x - video.x,
                                   root.watermarkKeepClear.y - frame.y - video.y,
                                   root.watermarkKeepClear.width, root.watermarkKeepClear.height)
            }
        }
    }

    Component {
        id: softwareVideo
        SoftwareVideoItem {
            anchors.fill: parent
            frameSource: root.frameSource
        }
    }
    Component {
        id: glVideo
        GlVideoItem {
            anchors.fill: parent
            frameSource: root.frameSource
        }
    }
}
