pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui

// One enrolled course: cover, title with the hours watched, where it stopped, progress,
// and the button that resumes it.
Item {
    id: root

    signal opened(string slug)
    // `lessonId` is -1 when the course has no last lesson.
    signal resumed(string slug, int lessonId)

    required property string slug
    required property string title
    required property string secondLine
    required property string coverUrl
    required property int progressPct
    required property string watched
    required property int lastLessonId

    objectName: "course:" + slug
    implicitHeight: content.implicitHeight + 28

    // The card takes the taps around the content; the button above it keeps its own.
    ZuvoCard {
        id: card
        anchors.fill: parent
        tappable: true
        radius: 18
        semanticLabel: root.title
        onTapped: root.opened(root.slug)
    }

    RowLayout {
        id: content
        x: 14
        y: 14 + card.offset
        width: parent.width - 28
        spacing: 16

        ZuvoImage {
            Layout.preferredWidth: 150
            Layout.preferredHeight: 92
            url: root.coverUrl
            radius: 13
            overlay: PlayDisc {
                size: 38
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 8

            RowLayout {
                width: parent.width
                spacing: 12
                ZuvoLabel {
                    Layout.fillWidth: true
                    text: root.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                }
                ZuvoLabel {
                    objectName: "watched"
                    text: root.watched
                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                }
            }
            ZuvoLabel {
                objectName: "secondLine"
                visible: text !== ""
                width: parent.width
                text: root.secondLine
                elide: Text.ElideRight
                maximumLineCount: 1
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            }
            RowLayout {
                width: parent.width
                spacing: 10
                ZuvoProgressBar {
                    Layout.fillWidth: true
                    implicitHeight: 8
                    value: root.progressPct / 100
                    semanticLabel: root.title
                }
                ZuvoLabel {
                    objectName: "percent"
                    text: Fa.percent(root.progressPct)
                    style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                }
            }
        }
        ZuvoButton {
            objectName: "resume"
            size: ZuvoButton.Compact
            label: root.progressPct < 100 ? "ادامه" : "مرور"
            onClicked: root.resumed(root.slug, root.lastLessonId)
        }
    }
}
