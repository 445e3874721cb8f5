pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A titled list to pick one entry from, with an optional search field above it.
Item {
    id: root

    signal picked(real id, string name)
    signal searched(string text)
    signal cleared()

    property string title
    // A model of PlaceRow entries.
    property RowList options
    property bool loading: false
    property bool searchable: false
    property string searchText
    property string emptyText

    Column {
        id: head
        width: parent.width
        spacing: 12
        ZuvoLabel {
            width: parent.width
            text: root.title
            style: ZuvoTheme.text.titleMedium
        }
        ZuvoSearchField {
            width: parent.width
            visible: root.searchable
            hint: "جستجوی شهر"
            clearable: true
            text: root.searchText
            onEdited: (t) => { root.searchText = t; root.searched(t); }
            onCleared: { root.searchText = ""; root.cleared(); }
        }
    }
    ZuvoSpinner {
        anchors.centerIn: list
        width: 28
        height: 28
        visible: root.loading
    }
    ZuvoLabel {
        anchors.centerIn: list
        visible: !root.loading && list.count === 0 && root.emptyText !== ""
        text: root.emptyText
        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
    }
    ListView {
        id: list
        anchors.top: head.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: !root.loading
        model: root.options
        delegate: ShellTappable {
            id: tile
            required property real placeId
            required property string name
            width: list.width
            height: 46
            radius: 10
            semanticLabel: name
            onTapped: root.picked(tile.placeId, tile.name)
            Rectangle {
                width: tile.width
                height: tile.height
                radius: 10
                color: tile.hovered ? ZuvoTheme.colors.primaryTint : "transparent"
                ZuvoLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.name
                }
            }
        }
    }
}
