pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui

// The course panel of the lesson page: the chapters and their lessons in a list of at most
// 430 px, the lesson count, the course progress and a menu per lesson. When first shown it
// scrolls the lesson being played to the middle of the list.
ZuvoSurface {
    id: root

    // [{line, lessons: [lesson rows]}], chapters with lessons only.
    property var chapters: []
    property int total: 0
    // 0–1 and over; below 0 for none.
    property real progress: -1
    // The panel offers "دانلود".
    property bool offersDownloads: false

    signal open(var lesson)
    signal locked(var lesson)
    signal download(var lesson)
    signal copyLink(var lesson)

    readonly property alias list: list
    property bool _scrolled: false

    color: ZuvoTheme.neutral.surface
    borderColor: ZuvoTheme.neutral.hairline
    borderWidth: 1
    radius: 16
    shadow: ZuvoTheme.shadows.panel
    padding: 16
    implicitHeight: body.implicitHeight + 2 * padding

    // The playing row's centre at the list's centre, within the list's extent.
    function scrollToPlaying() {
        const row = findPlaying(groups)
        if (!row)
            return
        const y = row.mapToItem(list.contentItem, 0, 0).y
        const target = y + row.height / 2 - list.height / 2
        list.contentY = Math.max(0, Math.min(target, list.contentHeight - list.height))
    }
    function findPlaying(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === "playingRow")
                return c
            const inner = findPlaying(c)
            if (inner)
                return inner
        }
        return null
    }
    // The lesson menu's entries, in order.
    function menuFor(lesson) {
        const kinds = []
        if (lesson.accessible)
            kinds.push("open")
        if (offersDownloads && lesson.accessible && !lesson.freePreview)
            kinds.push("download")
        kinds.push("copy")
        return kinds
    }

    Column {
        id: body
        width: root.width - 2 * root.padding
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, count.implicitHeight)
            ZuvoLabel {
                id: title
                objectName: "asideTitle"
                anchors.left: parent.left
                anchors.right: count.left
                anchors.rightMargin: 8
                text: "محتوای دوره"
                style: ZuvoTheme.text.titleSmall
                color: ZuvoTheme.colors.ink
            }
            ZuvoLabel {
                id: count
                objectName: "asideCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Fa.counted(root.total, "درس")
                style: ZuvoTheme.text.labelSmall
                color: ZuvoTheme.neutral.muted
            }
        }

        Item {
            objectName: "asideProgress"
            visible: root.progress >= 0
            width: parent.width
            height: visible ? 20 : 0
            ZuvoProgressBar {
                objectName: "asideProgressBar"
                anchors.left: parent.left
                anchors.right: percent.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 8
                value: Math.max(0, root.progress)
                semanticLabel: "پیشرفت دوره"
            }
            ZuvoLabel {
                id: percent
                objectName: "asidePercent"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Fa.percent(Math.round(Math.min(1, Math.max(0, root.progress)) * 100))
                style: ZuvoTheme.text.labelMedium.withWeight(700)
                color: ZuvoTheme.colors.primaryDeep
            }
        }

        Flickable {
            id: list
            objectName: "asideList"
            width: parent.width
            height: Math.min(430, contentHeight)
            contentWidth: width
            contentHeight: groups.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            interactive: contentHeight > height
            ScrollBar.vertical: ShellScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            Column {
                id: groups
                width: list.width - 10
                spacing: 14

                Repeater {
                    model: root.chapters
                    delegate: Column {
                        id: group
                        required property var modelData
                        width: groups.width
                        spacing: 4

                        ZuvoLabel {
                            objectName: "chapterLine"
                            width: parent.width
                            text: group.modelData.line
                            style: ZuvoTheme.text.labelLarge.withWeight(700)
                            color: ZuvoTheme.colors.ink
                            bottomPadding: 4
                        }
                        Repeater {
                            model: group.modelData.lessons
                            delegate: ContextMenuRegion {
                                id: region
                                required property var modelData
                                objectName: modelData.state === "playing" ? "playingRow"
                                                                          : "lesson-" + modelData.id
                                width: group.width
                                height: row.implicitHeight
                                actions: root.menuFor(region.modelData).map(kind => kind === "open" ? playEntry
                                             : kind === "download" ? downloadEntry : copyEntry)
                                readonly property ContextMenuAction playEntry: ContextMenuAction {
                                    label: "پخش"
                                    icon: "play_arrow"
                                    onSelected: root.open(region.modelData)
                                }
                                readonly property ContextMenuAction downloadEntry: ContextMenuAction {
                                    label: "دانلود"
                                    icon: "download"
                                    onSelected: root.download(region.modelData)
                                }
                                readonly property ContextMenuAction copyEntry: ContextMenuAction {
                                    label: "کپی لینک"
                                    icon: "link"
                                    onSelected: root.copyLink(region.modelData)
                                }
                                LessonRow {
                                    id: row
                                    width: region.width
                                    lesson: region.modelData
                                    onOpen: lesson => root.open(lesson)
                                    onLocked: lesson => root.locked(lesson)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Qt.callLater: the 6.4 linter takes it for a property.
    Component.onCompleted: Qt.callLater(() => { // qmllint disable type
        if (!root._scrolled && root.visible) {
            root._scrolled = true
            root.scrollToPlaying()
        }
    })
}
