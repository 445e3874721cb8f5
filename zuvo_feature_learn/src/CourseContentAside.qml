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

    // LessonChapterRow values, each with its LessonLineRow list.
    property RowList chapters
    property int total: 0
    // 0–1 and over; below 0 for none.
    property real progress: -1
    // The panel offers "دانلود".
    property bool offersDownloads: false

    signal open(real lessonId)
    signal locked(real lessonId)
    signal download(real lessonId)
    signal copyLink(real lessonId)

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
    function menuFor(accessible, freePreview) {
        const open = accessible ? ["open"] : []
        const download = offersDownloads && accessible && !freePreview ? ["download"] : []
        return open.concat(download, ["copy"])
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
                        required property string line
                        required property RowList lessons
                        width: groups.width
                        spacing: 4

                        ZuvoLabel {
                            objectName: "chapterLine"
                            width: parent.width
                            text: group.line
                            style: ZuvoTheme.text.labelLarge.withWeight(700)
                            color: ZuvoTheme.colors.ink
                            bottomPadding: 4
                        }
                        Repeater {
                            model: group.lessons
                            delegate: ContextMenuRegion {
                                id: region
                                required property real lessonId
                                required property string title
                                required property string duration
                                required property bool accessible
                                required property bool freePreview
                                required property string rowState
                                required property bool completed
                                required property string label
                                objectName: rowState === "playing" ? "playingRow" : "lesson-" + lessonId
                                width: group.width
                                height: row.implicitHeight
                                actions: root.menuFor(accessible, freePreview).map(kind => kind === "open" ? playEntry
                                             : kind === "download" ? downloadEntry : copyEntry)
                                readonly property ContextMenuAction playEntry: ContextMenuAction {
                                    label: "پخش"
                                    icon: "play_arrow"
                                    onSelected: root.open(region.lessonId)
                                }
                                readonly property ContextMenuAction downloadEntry: ContextMenuAction {
                                    label: "دانلود"
                                    icon: "download"
                                    onSelected: root.download(region.lessonId)
                                }
                                readonly property ContextMenuAction copyEntry: ContextMenuAction {
                                    label: "کپی لینک"
                                    icon: "link"
                                    onSelected: root.copyLink(region.lessonId)
                                }
                                LessonRow {
                                    id: row
                                    width: region.width
                                    lessonId: region.lessonId
                                    title: region.title
                                    duration: region.duration
                                    rowState: region.rowState
                                    completed: region.completed
                                    label: region.label
                                    onOpen: lessonId => root.open(lessonId)
                                    onLocked: lessonId => root.locked(lessonId)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Qt.callLater: the 6.4 linter takes it for a property. The aside may be gone by then
    // (the lesson left at once).
    Component.onCompleted: Qt.callLater(() => { // qmllint disable type
        if (root && !root._scrolled && root.visible) {
            root._scrolled = true
            root.scrollToPlaying()
        }
    })
}
