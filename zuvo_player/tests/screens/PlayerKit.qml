import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Player

// The player's pieces on the dark stage: a decoded frame under the watermark, the level
// indicator, the scrub track and the next-lesson card.
Rectangle {
    id: page
    property playerState playerState
    property QtObject frames

    color: ZuvoTheme.neutral.videoBackdropDeep

    ZuvoPlayerView {
        id: view
        objectName: "view"
        x: 40
        y: 40
        width: 860
        height: 484
        playerState: page.playerState
        frameSource: page.frames
        watermarkText: "0912***4567"
        watermarkOpacity: 0.5
        watermarkPeriod: 30
    }

    PlayerHud {
        objectName: "hud"
        anchors.centerIn: view
        value: 0.37
    }

    ScrubTrack {
        objectName: "scrub"
        x: 40
        y: 548
        width: 860
        positionSeconds: 245
        durationSeconds: 750
        bufferedSeconds: 400
    }

    ZuvoLabel {
        x: 40
        y: 568
        text: PlayerCopy.elapsed(245, 750) + "   " + PlayerCopy.lessonCounter(3, 24) + "   "
              + PlayerCopy.speedOption(1.25) + "   " + PlayerCopy.qualityOption(720)
        color: ZuvoTheme.neutral.onVideoSoft
        LayoutMirroring.enabled: false
    }

    AutoplayNext {
        objectName: "autoplay"
        x: 940
        y: 160
        width: 400
        nextTitle: "اولین برنامه: چشمک‌زن"
        countdown: 5
    }
}
