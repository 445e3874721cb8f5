pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The global search panel: the field, then the recents, a failure, the empty state or the hits
// by kind. Arrows and Enter act on the hits while the field keeps the focus.
Item {
    id: root

    signal edited(string text)
    signal moved(int delta)
    signal openRequested(int index, bool keepOpen)
    signal picked(string term)
    signal clearRecentsRequested()
    signal hovered(int index)

    property string term
    property bool showsRecents: true
    property list<string> recents
    property int activeIndex: 0
    property bool isLoading: false
    property zuvoFailure failure
    property string emptyTitle
    // The hits by kind (SearchGroupRow rows).
    property RowList groups

    implicitWidth: 640
    implicitHeight: Math.min(460, field.height + 28 + body.contentHeight + 14)
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    function openActive(keepOpen) {
        if (!showsRecents && activeRow() !== null)
            openRequested(activeIndex, keepOpen);
    }
    // The made row of the active hit, if any.
    function activeRow(): Item {
        for (let g = 0; g < groupList.count; ++g) {
            const group = groupList.itemAt(g) as SearchResultGroup;
            const row = group ? group.rowAt(activeIndex) : null;
            if (row)
                return row;
        }
        return null;
    }
    function revealActive() {
        const row = activeRow();
        if (!row || !row.visible)
            return;
        const y = row.mapToItem(results, 0, 0).y;
        const target = Math.max(0, Math.min(results.height - body.height,
                                            y + row.height / 2 - body.height / 2));
        scroll.to = target;
        scroll.restart();
    }
    // Qt.callLater is a method; qmllint 6.4 takes it for a property.
    onActiveIndexChanged: Qt.callLater(revealActive) // qmllint disable type
    // The field's input lets arrows and Enter through: they act on the hits.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            if (!showsRecents)
                moved(event.key === Qt.Key_Down ? 1 : -1);
            event.accepted = true;
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            openActive((event.modifiers & Qt.ControlModifier) !== 0);
            event.accepted = true;
        }
    }
    // Qt.callLater is a method; qmllint 6.4 takes it for a property.
    Component.onCompleted: Qt.callLater(() => field.input.forceActiveFocus()) // qmllint disable type

    ZuvoShadow {
        anchors.fill: panel
        shadow: ZuvoTheme.shadows.panel
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 18
        color: ZuvoTheme.neutral.surface
        clip: true

        ZuvoSearchField {
            id: field
            objectName: "field"
            x: 14
            y: 14
            width: parent.width - 28
            text: root.term
            hint: "جستجو در دوره‌ها، قطعات و مقالات…"
            semanticName: "جست‌وجوی سراسری"
            onEdited: (text) => root.edited(text)
        }

        Flickable {
            id: body
            objectName: "body"
            anchors.top: field.bottom
            anchors.topMargin: 14
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            x: 14
            width: parent.width - 28
            contentHeight: results.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            NumberAnimation {
                id: scroll
                target: body
                property: "contentY"
                duration: ZuvoMotion.respecting(120)
                easing.type: Easing.OutCubic
            }

            Column {
                id: results
                width: body.width

                // Recents, or the hint to type more.
                ZuvoLabel {
                    objectName: "typeMore"
                    width: parent.width
                    visible: root.showsRecents && root.recents.length === 0
                    topPadding: 14
                    bottomPadding: 14
                    horizontalAlignment: Text.AlignHCenter
                    text: "دست‌کم دو حرف بنویسید"
                    style: ZuvoTheme.text.labelSmall.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                }
                Item {
                    objectName: "recentsHeader"
                    width: parent.width
                    height: 36
                    visible: root.showsRecents && root.recents.length > 0
                    // Mirrored anchors: the heading at the start (right), the button at the end.
                    ZuvoLabel {
                        objectName: "recentsHeading"
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: "جست‌وجوهای اخیر"
                        style: ZuvoTheme.text.labelSmall.withSize(10.5).withWeight(Font.Bold)
                                   .withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoButton {
                        objectName: "clearRecents"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: "پاک کردن"
                        variant: ZuvoButton.Text
                        size: ZuvoButton.Compact
                        onClicked: root.clearRecentsRequested()
                    }
                }
                Repeater {
                    model: root.showsRecents ? root.recents : []
                    ShellTappable {
                        id: recent
                        required property string modelData
                        required property int index
                        objectName: "recent" + index
                        width: results.width
                        height: 44
                        radius: 13
                        minSize: 44
                        semanticLabel: modelData
                        onTapped: root.picked(modelData)
                        Rectangle {
                            anchors.fill: parent
                            radius: 13
                            color: recent.hovered ? ZuvoTheme.colors.primarySoft : "transparent"
                            Row {
                                anchors.fill: parent
                                anchors.rightMargin: 10
                                anchors.leftMargin: 10
                                spacing: 10
                                ZuvoIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "history"
                                    size: 16
                                    color: ZuvoTheme.neutral.searchHint
                                }
                                ZuvoLabel {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 26
                                    text: recent.modelData
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    style: ZuvoTheme.text.bodyMedium.withSize(13).withColor(ZuvoTheme.neutral.secondaryText)
                                }
                            }
                        }
                    }
                }

                FailureView {
                    objectName: "failure"
                    width: parent.width
                    visible: !root.showsRecents && !root.failure.isNone
                    compact: true
                    failure: root.failure
                }
                EmptyState {
                    objectName: "empty"
                    width: parent.width
                    visible: !root.showsRecents && root.failure.isNone && root.emptyTitle !== ""
                    compact: true
                    icon: "search_off"
                    title: root.emptyTitle
                }

                Item {
                    width: parent.width
                    height: 12
                    visible: !root.showsRecents && root.failure.isNone && root.isLoading
                    OverlayLoadingLine {
                        objectName: "loadingLine"
                        width: parent.width
                    }
                }
                Repeater {
                    id: groupList
                    model: !root.showsRecents && root.failure.isNone ? root.groups : null
                    SearchResultGroup {
                        required property int index
                        objectName: "group" + index
                        width: results.width
                        activeIndex: root.activeIndex
                        onOpened: (position) => root.openRequested(position, false)
                        onEntered: (position) => root.hovered(position)
                    }
                }
            }
        }
    }
}
