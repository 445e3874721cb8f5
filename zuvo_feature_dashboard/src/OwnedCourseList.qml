pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The learner's own courses as rows with a progress bar and their status.
DashSection {
    id: root

    property alias model: panel.model

    signal openCourse(string slug)
    signal openAll()

    // Whether the section shows at all: without anything to list, it is left out.
    shows: panel.count > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "دوره‌های من"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    DashPanel {
        id: panel
        width: root.width
        delegate: HoverRow {
            id: course
            required property string title
            required property string status
            required property string slug
            required property real progress
            required property bool done
            required property int index
            ruled: course.index > 0
            semanticLabel: course.title + "، " + course.status
            onTapped: root.openCourse(course.slug)
            implicitHeight: Math.max(titleLabel.implicitHeight, statusLabel.implicitHeight) + 28
            ZuvoLabel {
                id: titleLabel
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: bar.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: course.title
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
            }
            ZuvoProgressBar {
                id: bar
                anchors.right: statusLabel.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 7
                value: course.progress
                semanticLabel: course.title
            }
            ZuvoLabel {
                id: statusLabel
                objectName: "ownedStatus"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                text: course.status
                style: ZuvoTheme.text.labelLarge.withColor(course.done ? ZuvoTheme.neutral.success
                                                                          : ZuvoTheme.neutral.muted)
            }
        }
    }
}
