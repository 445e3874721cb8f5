pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The most popular courses as ranked tiles, three to a row.
DashSection {
    id: root

    property alias model: grid.model

    signal openCourse(string slug)
    signal openAll()

    // Whether the section shows at all: without anything to list, it is left out.
    shows: grid.count > 0
    visible: shows

    SectionHeader {
        width: root.width
        title: "پرطرفدارترین دوره‌ها"
        actionLabel: "همه"
        onActionTriggered: root.openAll()
    }
    DashGrid {
        id: grid
        width: root.width
        columns: 3
        delegate: ZuvoCard {
            id: course
            required property int courseId
            required property string semantic
            required property string slug
            required property string rank
            required property string coverUrl
            required property string title
            required property string students
            required property int index
            objectName: "popular-" + course.courseId
            width: grid.cellWidth
            height: grid.rowHeight(course.index)
            tappable: true
            bordered: true
            radius: 18
            padding: 14
            semanticLabel: course.semantic
            implicitHeight: Math.max(cover.height, texts.implicitHeight) + 2 * padding
            onTapped: root.openCourse(course.slug)
            Item {
                anchors.fill: parent
                ZuvoLabel {
                    id: rankLabel
                    objectName: "popularRank"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    text: course.rank
                    style: ZuvoTheme.text.headlineSmall.withSize(26).withWeight(Font.Black)
                           .withColor(ZuvoTheme.neutral.rankSoft)
                }
                ZuvoImage {
                    id: cover
                    anchors.left: rankLabel.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    radius: 10
                    url: course.coverUrl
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
                        text: course.title
                        style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoLabel {
                        objectName: "popularStudents"
                        width: parent.width
                        text: course.students
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                }
            }
        }
    }
}
