pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// Seven rounded segments from the start edge: filled, partial or empty days.
Row {
    id: root

    property list<string> segments

    readonly property list<string> _seven: {
        const out = root.segments.slice(0, 7)
        while (out.length < 7)
            out.push("empty")
        return out
    }

    spacing: 6
    height: 26
    Accessible.role: Accessible.Graphic
    Accessible.name: "هفت روز گذشته"

    Repeater {
        model: root._seven
        Rectangle {
            id: day
            required property string modelData
            required property int index
            objectName: "streak-day-" + day.index
            property string segment: day.modelData
            width: (root.width - 6 * root.spacing) / 7
            height: 26
            radius: 8
            color: segment === "filled" ? ZuvoTheme.colors.primary
                 : segment === "partial" ? Qt.tint(ZuvoTheme.colors.primaryLight,
                                                   Qt.rgba(ZuvoTheme.colors.primarySoft.r,
                                                           ZuvoTheme.colors.primarySoft.g,
                                                           ZuvoTheme.colors.primarySoft.b, 0.55))
                 : ZuvoTheme.neutral.starEmptyDisplay
        }
    }
}
