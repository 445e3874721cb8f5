pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A date as the same Persian relative time everywhere ("۳ ساعت پیش").
ZuvoLabel {
    id: root
    property date date
    // var: a colour, or undefined for the label's own.
    property var textColor: undefined

    text: FaDate.relative(date)
    style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
    color: textColor !== undefined ? textColor : style.color
}
