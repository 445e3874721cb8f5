pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The most popular courses as ranked tiles, three to a row.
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
        title: "پرطرفدارترین دوره‌ها"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    DashGrid {
        width: root.width
        columns: 3
        items: root.items
        delegate: ZuvoCard {
            id: course
            required property var modelData
            objectName: "popular-" + course.modelData.id
            width: parent.cellWidth
            height: parent.rowHeight
            tappable: true
            bordered: true
            radius: 18
            padding: 14
            semanticLabel: course.modelData.semantic
            implicitHeight: Math.max(cover.height, texts.implicitHeight) + 2 * padding
            onTapped: root.openCourse(course.modelData.slug)
            Item {
                anchors.fill: parent
                ZuvoLabel {
                    id: rank
                    objectName: "popularRank"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    text: course.modelData.rank
                    style: ZuvoTheme.text.headlineSmall.withSize(26).withWeight(Font.Black)
                           .withColor(ZuvoTheme.neutral.rankSoft)
                }
                ZuvoImage {
                    id: cover
                    anchors.left: rank.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    radius: 10
                    url: course.modelData.coverUrl
                }
                Column {
                    id: texts
                    anchors.left: cover.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: course.modelData.title
                        style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoLabel {
                        objectName: "popularStudents"
                        width: parent.width
                        text: course.modelData.students
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                }
            }
        }
    }
}
