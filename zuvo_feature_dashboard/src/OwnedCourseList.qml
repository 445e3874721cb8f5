pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The learner's own courses as rows with a progress bar and their status.
Column {
    id: root

    property var items: []

    signal openCourse(string slug)
    signal openAll()

    // Whether the section shows at all: without anything to list, it is left out.
    readonly property bool shows: items.length > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "دوره‌های من"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    DashPanel {
        width: root.width
        items: root.items
        delegate: HoverRow {
            id: course
            required property var modelData
            required property int index
            ruled: course.index > 0
            semanticLabel: course.modelData.title + "، " + course.modelData.status
            onTapped: root.openCourse(course.modelData.slug)
            implicitHeight: Math.max(title.implicitHeight, status.implicitHeight) + 28
            ZuvoLabel {
                id: title
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: bar.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: course.modelData.title
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
            }
            ZuvoProgressBar {
                id: bar
                anchors.right: status.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 7
                value: course.modelData.progress
                semanticLabel: course.modelData.title
            }
            ZuvoLabel {
                id: status
                objectName: "ownedStatus"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                text: course.modelData.status
                style: ZuvoTheme.text.labelLarge.withColor(course.modelData.done ? ZuvoTheme.neutral.success
                                                                          : ZuvoTheme.neutral.muted)
            }
        }
    }
}
