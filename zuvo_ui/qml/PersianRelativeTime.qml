pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A date as the same Persian relative time everywhere ("۳ ساعت پیش").
ZuvoLabel {
    id: root
    property date date
    // The label's own colour unless given.
    property color textColor: style.color

    text: FaDate.relative(date)
    style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
    color: textColor
}
