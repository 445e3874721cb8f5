pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Player

// The thin progress track: buffered and played parts from the left, whatever the page's
// direction.
Item {
    id: root

    property real positionSeconds: 0
    property real durationSeconds: 0
    property real bufferedSeconds: 0

    function fraction(seconds) {
        const total = Math.floor(durationSeconds * 1000)
        if (total < 1)
            return 0
        return Math.min(1, Math.max(0, Math.floor(seconds * 1000) / total))
    }
    readonly property real bufferedFraction: fraction(bufferedSeconds)
    readonly property real playedFraction: fraction(positionSeconds)

    implicitHeight: 6
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "نوار پیشرفت"
    Accessible.description: PlayerCopy.elapsed(positionSeconds, durationSeconds)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: ZuvoTheme.neutral.onDark25
    }
    Rectangle {
        objectName: "buffered"
        width: parent.width * root.bufferedFraction
        height: parent.height
        radius: height / 2
        color: ZuvoTheme.neutral.onDark25
        visible: root.bufferedFraction > 0
    }
    ZuvoFill {
        objectName: "played"
        mirrored: false
        width: parent.width * root.playedFraction
        height: parent.height
        radius: height / 2
        gradient: ZuvoTheme.gradients.progressFill
        visible: root.playedFraction > 0
    }
}
