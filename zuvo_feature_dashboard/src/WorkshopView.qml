pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// One workshop: its facts, the join block counting down to the join link, the reminder
// switch and the recording.
Rectangle {
    id: root

    // What WorkshopPage composes.
    property workshopDetail detail

    signal back()
    signal retried()
    signal reminderChanged(bool value)
    signal joined(string link)
    signal openLesson(string courseSlug, int lessonId)

    readonly property string mode: detail.mode
    readonly property bool _recordingOpens: detail.hasRecording && detail.recordingCourseSlug !== ""

    color: ZuvoTheme.neutral.page

    // One fact of the hero card: its glyph and text; left out while the text is empty.
    component Meta: Item {
        id: meta
        required property string icon
        required property string text
        required property string name
        visible: meta.text !== ""
        width: parent.width
        height: visible ? metaText.implicitHeight : 0
        ZuvoIcon {
            id: metaIcon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: meta.icon
            size: 18
            color: ZuvoTheme.neutral.muted
        }
        ZuvoLabel {
            id: metaText
            objectName: meta.name
            anchors.left: metaIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: meta.text
            style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
        }
    }

    Rectangle {
        id: bar
        width: parent.width
        height: 56
        color: ZuvoTheme.neutral.surface
        ZuvoIconButton {
            id: backButton
            objectName: "workshopBack"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_forward"
            tooltip: "بازگشت"
            onClicked: root.back()
        }
        ZuvoLabel {
            anchors.left: backButton.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "کارگاه"
            style: ZuvoTheme.text.titleMedium.withSize(16).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: ZuvoTheme.neutral.hairline
        }
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: Math.min(760, scroller.width - 48)
            spacing: 16

            // Loading: the card's lines and the button in shimmer.
            ZuvoCard {
                objectName: "workshopSkeleton"
                visible: root.mode === "loading"
                width: parent.width
                padding: 20
                implicitHeight: lines.implicitHeight + 2 * padding
                Column {
                    id: lines
                    width: parent.width
                    spacing: 12
                    Shimmer { width: 120; height: 22; radius: 8 }
                    Shimmer { width: parent.width * 0.7; height: 26 }
                    Shimmer { width: parent.width * 0.5; height: 16 }
                    Shimmer { width: parent.width * 0.4; height: 16 }
                }
            }
            Shimmer {
                visible: root.mode === "loading"
                width: parent.width
                height: 48
                radius: 12
            }

            Item {
                visible: root.mode === "failure"
                width: parent.width
                height: failureView.implicitHeight + 40
                FailureView {
                    id: failureView
                    objectName: "workshopFailure"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    width: Math.min(520, parent.width)
                    failure: root.detail.failure
                    retry: true
                    onRetried: root.retried()
                }
            }

            // The hero card.
            ZuvoCard {
                visible: root.mode === "loaded"
                width: parent.width
                padding: 20
                implicitHeight: hero.implicitHeight + 2 * padding
                Column {
                    id: hero
                    width: parent.width
                    spacing: 12
                    Row {
                        objectName: "heroBadges"
                        anchors.left: parent.left
                        spacing: 8
                        TintBadge {
                            objectName: "statusBadge"
                            label: root.detail.statusLabel
                            visible: label !== ""
                            foreground: root.detail.statusFg !== "" ? root.detail.statusFg
                                                                  : ZuvoTheme.colors.primaryDeep
                            color: root.detail.statusBg !== "" ? root.detail.statusBg
                                                             : ZuvoTheme.colors.primarySoft
                        }
                        TintBadge {
                            objectName: "freeBadge"
                            visible: root.detail.isFree
                            label: "رایگان"
                            foreground: ZuvoTheme.neutral.success
                            color: ZuvoTheme.neutral.successBg
                        }
                    }
                    ZuvoLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: root.detail.title
                        style: ZuvoTheme.text.headlineSmall.withSize(22).withWeight(Font.Bold)
                               .withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoLabel {
                        visible: text !== ""
                        width: parent.width
                        text: root.detail.instructor
                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
                    }
                    Meta {
                        icon: "calendar_today"
                        text: root.detail.when
                        name: "metaWhen"
                    }
                    Meta {
                        icon: "schedule"
                        text: root.detail.duration
                        name: "metaDuration"
                    }
                    Meta {
                        icon: "groups"
                        text: root.detail.capacity
                        name: "metaCapacity"
                    }
                }
            }

            ZuvoLabel {
                visible: root.mode === "loaded" && text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.detail.description
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.secondaryText)
            }

            // The join block.
            Column {
                visible: root.mode === "loaded"
                width: parent.width
                spacing: 10
                ZuvoButton {
                    id: join
                    objectName: "joinButton"
                    visible: root.detail.join === "open" || root.detail.join === "waiting"
                    width: parent.width
                    expand: true
                    label: "ورود به جلسه"
                    enabled: root.detail.join === "open"
                    onClicked: root.joined(root.detail.joinUrl)
                }
                ZuvoLabel {
                    objectName: "joinNote"
                    visible: text !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.detail.joinNote
                    style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.neutral.muted)
                }
            }

            // The reminder card.
            ZuvoCard {
                objectName: "reminderCard"
                visible: root.mode === "loaded" && root.detail.remindable
                width: parent.width
                padding: 18
                implicitHeight: reminder.implicitHeight + 2 * padding
                Column {
                    id: reminder
                    width: parent.width
                    spacing: 8
                    Item {
                        width: parent.width
                        height: Math.max(reminderTexts.implicitHeight, toggle.height)
                        Column {
                            id: reminderTexts
                            anchors.left: parent.left
                            anchors.right: toggle.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            ZuvoLabel {
                                width: parent.width
                                text: "یادآوری"
                                style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                            }
                            ZuvoLabel {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: "یک روز و یک ساعت پیش از شروع به شما اطلاع می‌دهیم."
                                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                        ZuvoToggle {
                            id: toggle
                            objectName: "reminderToggle"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            value: root.detail.hasReminder
                            label: "یادآوری"
                            enabled: !root.detail.savingReminder
                            opacity: enabled ? 1 : 0.5
                            onToggled: (v) => root.reminderChanged(v)
                        }
                    }
                    ZuvoLabel {
                        width: parent.width
                        text: "یادآوری جای شما را رزرو نمی‌کند."
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                    }
                    ZuvoLabel {
                        objectName: "reminderFailed"
                        visible: root.detail.reminderFailed
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "یادآوری ثبت نشد. اتصال را بررسی کنید و دوباره بزنید."
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.danger)
                    }
                }
            }

            // The recording.
            SectionHeader {
                visible: root.mode === "loaded" && root.detail.hasRecording
                width: parent.width
                title: "ضبط جلسه"
            }
            ZuvoCard {
                objectName: "recordingRow"
                visible: root.mode === "loaded" && root.detail.hasRecording
                width: parent.width
                tappable: root._recordingOpens
                padding: 16
                semanticLabel: root.detail.recordingTitle
                implicitHeight: Math.max(play.height, recordingTexts.implicitHeight) + 2 * padding
                onTapped: root.openLesson(root.detail.recordingCourseSlug,
                                          root.detail.recordingLessonId)
                Item {
                    anchors.fill: parent
                    Rectangle {
                        id: play
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 12
                        color: ZuvoTheme.colors.primarySoft
                        ZuvoIcon {
                            anchors.centerIn: parent
                            name: "play_arrow"
                            size: 22
                            color: ZuvoTheme.colors.primaryDeep
                        }
                    }
                    Column {
                        id: recordingTexts
                        anchors.left: play.right
                        anchors.leftMargin: 12
                        anchors.right: chevron.visible ? chevron.left : parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        ZuvoLabel {
                            width: parent.width
                            text: root.detail.recordingTitle
                            style: ZuvoTheme.text.titleSmall.withColor(ZuvoTheme.colors.ink)
                        }
                        ZuvoLabel {
                            objectName: "recordingNote"
                            visible: !root._recordingOpens
                            width: parent.width
                            text: "این جلسه به‌صورت درس منتشر شده است."
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                        }
                    }
                    ZuvoIcon {
                        id: chevron
                        visible: root._recordingOpens
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_left"
                        size: 24
                        color: ZuvoTheme.neutral.muted
                    }
                }
            }
        }
    }
}
