pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Player
import Zuvo.Feature.Learn

// The dark 16:9 stage of the lesson page: the video, the lesson counter, the spinner or the
// play disc, the controls while the pointer or the focus is on it, the notice, the failure
// panel and the next-lesson card. Its keys act while the video surface has focus; in
// fullscreen its content moves to the window's top layer and back, never made anew.
Item {
    id: stage

    property LessonPage page: null

    // PlayerStatus: idle, loading, playing, paused, buffering, ended, failed.
    readonly property int statusPlaying: 2
    readonly property int statusEnded: 5

    property bool hovered: false
    property bool menuOpen: false
    property bool fullscreen: false
    property bool nextDismissed: false
    // The indicator's volume; -1 when none.
    property real indicatorVolume: -1
    // The volume before muting; -1 when none.
    property real volumeBeforeMute: -1
    property string notice: ""

    readonly property int status: page ? page.playerStatus : 0
    // Idle until there is a page.
    readonly property playerState playerState: page ? page.playerState : _idle
    property playerState _idle
    readonly property bool surfaceFocused: surface.activeFocus
    readonly property bool focusInside: holdsFocus(Window.activeFocusItem)
    readonly property bool failed: !!page && page.stageFailure !== ""
    readonly property bool hasNext: !!page && page.hasNext
    readonly property bool controlsShown: hovered || focusInside || menuOpen
    readonly property bool nextShowing: !failed && status === statusEnded && hasNext
                                        && !nextDismissed
    readonly property bool busy: !!page && (page.opening || status === 1 || status === 4)
    // The window's top layer (the whole window), else the window's content.
    // The program's window adds the layer; a plain window has only its content.
    readonly property var _window: Window.window
    readonly property Item topLayer: _window ? (_window.fullscreenLayer !== undefined
                                                ? _window.fullscreenLayer
                                                : _window.contentItem)
                                             : null
    readonly property alias surface: surface
    readonly property alias content: content

    implicitHeight: width * 9 / 16

    function holdsFocus(item) {
        for (let i = item; i; i = i.parent) {
            if (i === content)
                return true
        }
        return false
    }
    function setFullscreen(on) {
        if (on === fullscreen)
            return
        fullscreen = on
        Qt.callLater(() => {
            if (stage && stage.visible)
                surface.forceActiveFocus()
        })
    }
    function applyVolume(v, before) {
        page.setVolume(v)
        volumeBeforeMute = before
        indicatorVolume = v
        indicatorTimer.restart()
    }
    function stepVolume(delta) {
        if (page.volume >= 0)
            applyVolume(Math.min(1, Math.max(0, page.volume + delta)), -1)
    }
    function toggleMute() {
        if (page.volume < 0)
            return
        if (volumeBeforeMute >= 0)
            applyVolume(volumeBeforeMute, -1)
        else
            applyVolume(0, page.volume)
    }
    function reportCaptions() {
        notice = "این درس زیرنویس ندارد"
        noticeTimer.restart()
    }

    PlayerKeys {
        id: keys
        fullscreen: stage.fullscreen
        hasNextLesson: stage.hasNext
        onTogglePlay: stage.page.togglePlay()
        onSeekBy: seconds => stage.page.seekBy(seconds)
        onSeekToFraction: fraction => stage.page.seekToFraction(fraction)
        onStepVolume: step => stage.stepVolume(step)
        onToggleMute: stage.toggleMute()
        onToggleFullscreen: stage.setFullscreen(!stage.fullscreen)
        onExitFullscreen: stage.setFullscreen(false)
        onToggleCaptions: stage.reportCaptions()
        onStepSpeed: steps => stage.page.stepSpeed(steps)
        onNextLesson: stage.page.openNext()
    }
    Timer {
        id: indicatorTimer
        objectName: "indicatorTimer"
        interval: 1400
        onTriggered: stage.indicatorVolume = -1
    }
    Timer {
        id: noticeTimer
        objectName: "noticeTimer"
        interval: 1400
        onTriggered: stage.notice = ""
    }

    ZuvoSurface {
        anchors.fill: parent
        radius: 16
        color: ZuvoTheme.neutral.videoBackdrop
        shadow: ZuvoTheme.shadows.player
    }
    Item {
        id: frame
        objectName: "stageFrame"
        anchors.fill: parent
        clip: true
        // The video and what lies over it keep the stage's rounded corners where shaders run.
        readonly property bool shadersRun: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
        layer.enabled: !stage.fullscreen && shadersRun
        layer.effect: ShaderEffect {
            objectName: "stageCorners"
            property size boxSize: Qt.size(width, height)
            property real radius: 16
            fragmentShader: "qrc:/qt/qml/Zuvo/Ui/shaders/rounded.frag.qsb"
        }

        // Without shaders (the software scene graph, or before the window's graphics are
        // known) the corners are painted over in the page's colour: a rounded border wide
        // enough to reach the square corners, its outer half clipped away.
        Rectangle {
            objectName: "stageCornerPieces"
            readonly property real reach: 8
            visible: !stage.fullscreen && !frame.shadersRun
            z: 1
            x: -reach
            y: -reach
            width: frame.width + 2 * reach
            height: frame.height + 2 * reach
            radius: 16 + reach
            color: "transparent"
            border.width: reach
            border.color: ZuvoTheme.neutral.page
        }
    }

    Item {
        id: content
        objectName: "stageContent"
        parent: stage.fullscreen && stage.topLayer ? stage.topLayer : frame
        anchors.fill: parent
        z: stage.fullscreen ? 1000 : 0
        // The page's direction, also over the window's top layer.
        LayoutMirroring.enabled: frame.LayoutMirroring.enabled
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            color: ZuvoTheme.neutral.videoBackdrop
            visible: stage.fullscreen
        }

        HoverHandler {
            onHoveredChanged: stage.hovered = hovered
        }

        Item {
            id: surface
            objectName: "playerSurface"
            anchors.fill: parent
            activeFocusOnTab: true
            // The window's own keys wait until the player has seen them.
            property bool takesKeysFirst: true

            function tap() {
                surface.forceActiveFocus(Qt.MouseFocusReason)
                stage.page.togglePlay()
            }

            Accessible.role: Accessible.Button
            Accessible.name: "ویدیوی درس"
            Accessible.onPressAction: tap()
            Keys.onPressed: event => event.accepted = keys.handle(event.key, event.modifiers)

            ZuvoPlayerView {
                anchors.fill: parent
                playerState: stage.playerState
                frameSource: stage.page ? stage.page.frameSource : null
                frameAspect: 16 / 9
                watermarkText: stage.page ? stage.page.watermarkText : ""
                watermarkOpacity: stage.page ? stage.page.watermarkOpacity : 0.3
                watermarkPeriod: stage.page ? stage.page.watermarkPeriod : 0
                watermarkKeepClear: lessonChip.visible
                                    ? Qt.rect(lessonChip.x, lessonChip.y, lessonChip.width,
                                              lessonChip.height)
                                    : Qt.rect(0, 0, 0, 0)
                placeholder: ZuvoFill { gradient: ZuvoTheme.gradients.playerBackdrop }
            }
            TapHandler {
                onTapped: surface.tap()
            }
        }

        Rectangle {
            id: lessonChip
            objectName: "lessonChip"
            // Stays over the failure panel.
            z: 1
            visible: !!stage.page && stage.page.index > 0
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 14
            width: chipLabel.implicitWidth + 20
            height: 26
            radius: 13
            color: ZuvoTheme.neutral.blackVeil50
            ZuvoLabel {
                id: chipLabel
                objectName: "lessonChipLabel"
                anchors.centerIn: parent
                text: stage.page && stage.page.index > 0
                      ? PlayerCopy.lessonCounter(stage.page.index, stage.page.total) : ""
                style: ZuvoTheme.text.labelSmall
                color: ZuvoTheme.neutral.onVideo
            }
        }

        // Repeaters, not Loaders: a Loader cannot make a bound component on Qt 6.4.
        Repeater {
            model: stage.failed ? 1 : 0
            Rectangle {
                objectName: "stageFailure"
                anchors.fill: parent
                color: ZuvoTheme.neutral.failureVeil
                Column {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 420)
                    spacing: 14
                    ZuvoIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "videocam_off"
                        size: 40
                        color: ZuvoTheme.neutral.inverseInk
                    }
                    ZuvoLabel {
                        objectName: "failureMessage"
                        width: parent.width
                        text: stage.page ? stage.page.stageFailure : ""
                        style: ZuvoTheme.text.bodyMedium
                        color: ZuvoTheme.neutral.inverseInk
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    ZuvoButton {
                        objectName: "retryButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: "تلاش مجدد"
                        variant: ZuvoButton.Primary
                        size: ZuvoButton.Compact
                        onClicked: stage.page.retry()
                    }
                }
            }
        }

        Item {
            anchors.fill: parent
            visible: !stage.failed

            ZuvoSpinner {
                objectName: "stageSpinner"
                anchors.centerIn: parent
                width: 44
                height: 44
                strokeWidth: 3
                color: ZuvoTheme.neutral.inverseInk
                visible: stage.busy
            }
            Pressable {
                objectName: "idleDisc"
                anchors.centerIn: parent
                width: 80
                height: 80
                radius: 40
                minSize: 44
                hoverEffect: true
                semanticLabel: "پخش"
                visible: !stage.busy && !stage.nextShowing && stage.status !== stage.statusPlaying
                onActivated: stage.page.play()
                Item {
                    implicitWidth: 80
                    implicitHeight: 80
                    ZuvoShadow {
                        anchors.fill: parent
                        shadow: ZuvoTheme.shadows.primaryGlowLg
                        radius: 40
                    }
                    PlayDisc {
                        anchors.fill: parent
                        size: 80
                        accent: true
                    }
                }
            }
            Repeater {
                model: stage.controlsShown ? 1 : 0
                PlayerControlOverlay {
                    objectName: "controls"
                    // Guarded: a Repeater's row outlives its parent briefly.
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    anchors.bottom: parent ? parent.bottom : undefined
                    positionSeconds: stage.playerState.positionSeconds
                    durationSeconds: stage.playerState.durationSeconds
                    bufferedSeconds: stage.playerState.bufferedSeconds
                    rate: stage.playerState.rate
                    quality: stage.playerState.quality
                    renditions: stage.page ? stage.page.renditions : []
                    playing: stage.status === stage.statusPlaying
                    fullscreen: stage.fullscreen
                    hasPrevious: !!stage.page && stage.page.hasPrevious
                    onPlay: stage.page.play()
                    onPause: stage.page.pause()
                    onPreviousLesson: stage.page.openPrevious()
                    onSeek: seconds => stage.page.seek(seconds)
                    onSetSpeed: speed => stage.page.setSpeed(speed)
                    onSetMaxHeight: height => stage.page.setMaxHeight(height)
                    onToggleFullscreen: stage.setFullscreen(!stage.fullscreen)
                    onMenuOpenChanged: open => stage.menuOpen = open
                }
            }
            PlayerHud {
                objectName: "volumeHud"
                anchors.centerIn: parent
                visible: stage.indicatorVolume >= 0
                kind: 0
                value: Math.max(0, stage.indicatorVolume)
            }
            Rectangle {
                objectName: "stageNotice"
                anchors.centerIn: parent
                visible: stage.notice !== ""
                width: noticeLabel.implicitWidth + 32
                height: noticeLabel.implicitHeight + 20
                radius: 12
                color: ZuvoTheme.neutral.blackVeil72
                ZuvoLabel {
                    id: noticeLabel
                    anchors.centerIn: parent
                    text: stage.notice
                    style: ZuvoTheme.text.labelLarge
                    color: ZuvoTheme.neutral.inverseInk
                }
            }
            Repeater {
                model: stage.nextShowing ? 1 : 0
                AutoplayNext {
                    objectName: "nextCard"
                    anchors.centerIn: parent
                    nextTitle: stage.page.nextTitle
                    countdown: 5
                    onPlay: stage.page.openNext()
                    onCancel: stage.nextDismissed = true
                }
            }
        }

        Rectangle {
            objectName: "stageFocusRing"
            anchors.fill: parent
            visible: surface.activeFocus
            color: "transparent"
            border.width: 2
            border.color: ZuvoTheme.colors.primary
            radius: stage.fullscreen ? 0 : 16
        }
    }
}
