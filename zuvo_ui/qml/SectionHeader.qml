pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The title of a section with an optional subtitle and a text action at the end; 10 px of
// space below.
Item {
    id: root
    signal actionTriggered()

    property string title
    property string subtitle
    property string actionLabel

    implicitWidth: texts.implicitWidth + (action.visible ? action.implicitWidth : 0)
    implicitHeight: Math.max(texts.implicitHeight, action.visible ? action.implicitHeight : 0) + 10

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: action.visible ? action.left : parent.right
        anchors.top: parent.top

        ZuvoLabel {
            width: parent.width
            text: root.title
            style: ZuvoTheme.text.titleMedium
            elide: Text.ElideRight
        }
        ZuvoLabel {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
    }
    ZuvoButton {
        id: action
        objectName: "sectionAction"
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        visible: root.actionLabel !== ""
        label: root.actionLabel
        variant: ZuvoButton.Text
        size: ZuvoButton.Compact
        onClicked: root.actionTriggered()
    }
}
