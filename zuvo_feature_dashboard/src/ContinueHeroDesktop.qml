pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The continue card on the dark hero surface: the course to resume with its ring, or an
// invitation to browse the courses.
Item {
    id: root

    property bool hasItem: false
    property continueCard item
    property bool ownsCourses: false

    signal resumed()
    signal browseCourses()

    implicitHeight: Math.max(208, (hasItem ? resume.implicitHeight : empty.implicitHeight) + 56)

    ZuvoShadow {
        anchors.fill: parent
        radius: 20
        shadow: ZuvoTheme.shadows.cardRaised
    }
    ZuvoFill {
        anchors.fill: parent
        radius: 20
        gradient: ZuvoTheme.gradients.darkHero
    }
    ZuvoHatchBox {
        anchors.fill: parent
        hatch: ZuvoHatches.soft
        clip: true
    }

    Item {
        id: resume
        visible: root.hasItem
        anchors.fill: parent
        anchors.margins: 28
        implicitHeight: Math.max(texts.implicitHeight, ring.height)
        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: ring.left
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Item {
                width: parent.width
                height: badge.height
                TintBadge {
                    id: badge
                    anchors.left: parent.left
                    label: "ادامهٔ یادگیری"
                    foreground: ZuvoTheme.neutral.inverseInk
                    color: Qt.rgba(ZuvoTheme.colors.primary.r, ZuvoTheme.colors.primary.g,
                                   ZuvoTheme.colors.primary.b, 0.35)
                }
            }
            ZuvoLabel {
                objectName: "continueTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: root.hasItem ? root.item.courseTitle : ""
                style: ZuvoTheme.text.headlineSmall.withSize(22).withWeight(Font.Bold)
                       .withColor(ZuvoTheme.neutral.inverseInk)
            }
            ZuvoLabel {
                objectName: "continueSecond"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: root.hasItem ? root.item.second : ""
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.onDark70)
            }
            Item {
                width: parent.width
                height: resumeButton.height + 6
                ZuvoButton {
                    id: resumeButton
                    objectName: "resumeButton"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    label: "ادامهٔ تماشا"
                    icon: "play_arrow"
                    onClicked: root.resumed()
                }
            }
        }
        ZuvoProgressRing {
            id: ring
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            size: 118
            stroke: 15
            width: size
            height: size
            value: root.hasItem ? root.item.progress : 0
            trackColor: ZuvoTheme.neutral.whiteVeil16
            semanticLabel: root.hasItem ? root.item.courseTitle : ""
            Rectangle {
                width: ring.size - 2 * ring.stroke
                height: width
                radius: width / 2
                color: Qt.tint(ZuvoTheme.colors.navy,
                               Qt.rgba(ZuvoTheme.colors.navyLight.r, ZuvoTheme.colors.navyLight.g,
                                       ZuvoTheme.colors.navyLight.b, 0.5))
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    ZuvoLabel {
                        objectName: "ringPercent"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.hasItem ? root.item.percent : ""
                        style: ZuvoTheme.text.headlineSmall.withSize(22).withWeight(Font.Bold)
                               .withColor(ZuvoTheme.neutral.inverseInk)
                    }
                    ZuvoLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: "تکمیل دوره"
                        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.onDark70)
                    }
                }
            }
        }
    }

    // The invitation is made only when there is nothing to resume (a Repeater of one or none:
    // a bound document's components cannot go through a Loader).
    Column {
        id: empty
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 28
        Repeater {
            model: root.hasItem ? 0 : 1
            Column {
                width: empty.width
                spacing: 12
                ZuvoLabel {
                    objectName: "emptyHeroTitle"
                    width: parent.width
                    text: root.ownsCourses ? "دست مریزاد!" : "شروع یادگیری"
                    style: ZuvoTheme.text.headlineSmall.withSize(22).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.neutral.inverseInk)
                }
                ZuvoLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.ownsCourses
                          ? "همهٔ دوره‌هایتان را تمام کرده‌اید. دورهٔ تازه‌ای انتخاب کنید."
                          : "هنوز دوره‌ای شروع نکرده‌اید. از میان دوره‌ها یکی را انتخاب کنید."
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.onDark70)
                }
                Item {
                    width: parent.width
                    height: browse.height
                    ZuvoButton {
                        id: browse
                        anchors.left: parent.left
                        label: "دیدن دوره‌ها"
                        onClicked: root.browseCourses()
                    }
                }
            }
        }
    }
}
