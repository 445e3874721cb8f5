pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// "بلاگ و مقالات" › the post's title.
Flow {
    id: root

    signal back()

    property string title

    spacing: 6

    ShellTappable {
        id: link
        objectName: "breadcrumbBlog"
        width: linkText.implicitWidth + 8
        height: 44
        radius: 8
        minSize: 44
        semanticLabel: "بلاگ و مقالات"
        onTapped: root.back()
        Item {
            anchors.fill: parent
            ZuvoLabel {
                id: linkText
                anchors.centerIn: parent
                text: "بلاگ و مقالات"
                style: ZuvoTheme.text.labelLarge.withSize(12)
                       .withColor(link.hovered ? ZuvoTheme.colors.ink : ZuvoTheme.neutral.muted)
            }
        }
    }
    ZuvoLabel {
        height: 44
        verticalAlignment: Text.AlignVCenter
        text: "‹"
        style: ZuvoTheme.text.labelLarge.withSize(12).withColor(ZuvoTheme.neutral.muted)
    }
    ZuvoLabel {
        height: 44
        verticalAlignment: Text.AlignVCenter
        width: Math.min(implicitWidth, root.width)
        wrapMode: Text.WordWrap
        text: root.title
        style: ZuvoTheme.text.labelLarge.withSize(12).withColor(ZuvoTheme.neutral.muted)
    }
}
