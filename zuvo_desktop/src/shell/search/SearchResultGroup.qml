pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// A kind's heading over its hits (a SearchGroupRow's roles).
Column {
    id: root

    required property string heading
    required property RowList rows
    property int activeIndex: 0

    signal opened(int position)
    signal entered(int position)

    // The made row of the hit at `position`; null when this group does not hold it.
    function rowAt(position: int): Item {
        for (let i = 0; i < hits.count; ++i) {
            const row = hits.itemAt(i) as SearchResultRow;
            if (row && row.position === position)
                return row;
        }
        return null;
    }

    ZuvoLabel {
        objectName: "heading"
        width: parent.width
        leftPadding: 4
        rightPadding: 4
        topPadding: 8
        bottomPadding: 6
        text: root.heading
        style: ZuvoTheme.text.labelSmall.withSize(10.5).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.neutral.muted)
    }
    Repeater {
        id: hits
        model: root.rows
        SearchResultRow {
            objectName: "result" + position
            width: root.width
            active: root.activeIndex === position
            onTapped: root.opened(position)
            onEntered: root.entered(position)
        }
    }
}
