pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One day of the streak week: its letter over the minutes watched, coloured by how it went.
Column {
    id: root

    required property string letter
    required property string number
    // "future", "goalMet", "active" or "idle".
    required property string look
    required property bool today

    readonly property color _background: {
        switch (look) {
        case "goalMet":
            return ZuvoTheme.neutral.successBg;
        case "active":
            return ZuvoTheme.colors.primarySoft;
        default:
            return ZuvoTheme.neutral.starEmptyDisplay;
        }
    }
    readonly property color _foreground: {
        switch (look) {
        case "future":
            return ZuvoTheme.neutral.faint;
        case "goalMet":
            return ZuvoTheme.neutral.success;
        case "active":
            return ZuvoTheme.colors.primaryDeep;
        default:
            return ZuvoTheme.neutral.searchHint;
        }
    }

    spacing: 6

    ZuvoLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.letter
        style: ZuvoTheme.text.labelMedium.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
    }
    Rectangle {
        objectName: "dayBox"
        width: parent.width
        height: 34
        radius: 10
        color: root._background
        border.width: root.today ? 1.5 : 0
        border.color: ZuvoTheme.colors.primaryDeep
        ZuvoLabel {
            anchors.centerIn: parent
            text: root.number
            style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(root._foreground)
        }
    }
}
