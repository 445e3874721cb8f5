pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A count over the corner of an icon: hidden below 1, "۹۹+" from 100, hanging 6 px past the
// start edge (top right in the right-to-left layout). A count that grows from above 0 pops.
Item {
    id: root
    property int count: 0
    property string semanticLabel
    default property alias content: holder.data

    readonly property string text: count < 100 ? Fa.number(count) : Fa.number(99) + "+"
    readonly property real badgeScale: badge.scale
    property int _previous: 0
    // Made on the first pop.
    property CountBadgePop _pop: null

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: semanticLabel

    onCountChanged: {
        if (count > _previous && _previous > 0 && !ZuvoTheme.reducedMotion) {
            if (!_pop)
                _pop = Qt.createComponent("CountBadgePop.qml").createObject(root, {badge: badge}) as CountBadgePop;
            _pop.restart();
        }
        _previous = count;
    }
    Component.onCompleted: _previous = count

    Item {
        id: holder
        anchors.fill: parent
    }

    Rectangle {
        id: badge
        objectName: "badge"
        visible: root.count >= 1
        anchors.left: parent.left
        anchors.leftMargin: -6
        anchors.top: parent.top
        anchors.topMargin: -4
        width: Math.max(16, label.implicitWidth + 8)
        height: Math.max(16, label.implicitHeight)
        radius: 8
        color: ZuvoTheme.colors.primary
        border.width: 1.5
        border.color: ZuvoTheme.neutral.surface
        Accessible.ignored: true

        Text {
            id: label
            anchors.centerIn: parent
            text: root.text
            textFormat: Text.PlainText
            font: ZuvoTheme.text.labelSmall.withSize(9.5).font
            color: ZuvoTheme.neutral.onAccent
        }
    }
}
