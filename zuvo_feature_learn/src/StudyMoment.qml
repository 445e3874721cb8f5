pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The moment chip of a note: its time in the video, or "کل درس" for the whole lesson.
Rectangle {
    id: chip

    // Empty for the whole lesson.
    property string moment

    readonly property bool whole: moment === ""

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: 8
    color: whole ? ZuvoTheme.neutral.starEmptyDisplay : ZuvoTheme.colors.primarySoft

    ZuvoLabel {
        id: label
        anchors.centerIn: parent
        text: chip.whole ? "کل درس" : chip.moment
        style: ZuvoTheme.text.labelMedium.withColor(chip.whole ? ZuvoTheme.neutral.muted
                                                               : ZuvoTheme.colors.primaryDeep)
    }
}
