import QtQuick
import Zuvo.Player

// The video inside a box of the frame's aspect ratio, at the video's own ratio, with the
// watermark over it; the placeholder until a frame is shown.
Item {
    id: root

    // A PlayerState.
    property var playerState
    property QtObject frameSource: null
    property real frameAspect: 16 / 9
    property string watermarkText: ""
    property real watermarkOpacity: 0.3
    property real watermarkPeriod: 0
    // In this view's coordinates: where the page draws over the video (the watermark avoids it).
    property rect watermarkKeepClear: Qt.rect(0, 0, 0, 0)
    property bool hasWatermark: watermarkText.length > 0
    property Component placeholder: Rectangle { color: "black" }

    readonly property real videoAspect: playerState && playerState.videoWidth >= 1 && playerState.quality >= 1
                                        ? playerState.videoWidth / playerState.quality : 16 / 9
    readonly property bool showsFrame: !!playerState && playerState.hasFrame && frameSource !== null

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
            // waits for the item's render context before it loads anything.
            Loader {
                objectName: "videoLoader"
                anchors.fill: parent
                active: root.frameSource !== null
                sourceComponent: GraphicsInfo.api === GraphicsInfo.OpenGL ? glVideo : softwareVideo
            }
            Loader {
                anchors.fill: parent
                active: !root.showsFrame
                sourceComponent: root.placeholder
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
        SoftwareVideoItem { frameSource: root.frameSource }
    }
    Component {
        id: glVideo
        GlVideoItem { frameSource: root.frameSource }
    }
}
