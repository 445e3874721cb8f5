pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lesson page: the stage, the title row with the download button and the study tabs;
// the course panel beside them, or under them in one scrolling column below 1100 px.
Item {
    id: view

    property LessonPage page: null
    // The study tabs go here.
    property Item studyTabs: null
    property lessonDownloadFace noDownload

    readonly property bool stacked: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property alias stage: stage
    readonly property bool lessonKnown: !!page && page.lessonKnown

    DesktopColumns {
        id: columns
        anchors.fill: parent
        stacked: view.stacked
        asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 340)
        gap: 20
        main: mainColumn
        aside: asideSlot
    }

    Column {
        id: mainColumn
        objectName: "mainColumn"
        spacing: 16

        PlayerStageDesktop {
            id: stage
            objectName: "stage"
            width: parent.width
            height: width * 9 / 16
            page: view.page
        }

        Item {
            id: titleRow
            objectName: "titleRow"
            width: parent.width
            implicitHeight: view.lessonKnown ? Math.max(titles.implicitHeight,
                                                        download.visible ? download.implicitHeight : 0)
                                             : 26
            height: implicitHeight

            Shimmer {
                objectName: "titleShimmer"
                visible: !view.lessonKnown
                anchors.left: parent.left
                width: Math.min(parent.width, 320)
                height: 22
            }
            Column {
                id: titles
                visible: view.lessonKnown
                anchors.left: parent.left
                anchors.right: download.visible ? download.left : parent.right
                anchors.rightMargin: download.visible ? 16 : 0
                spacing: 6
                ZuvoLabel {
                    objectName: "chapterLine"
                    visible: text !== ""
                    width: parent.width
                    text: view.page ? view.page.chapterLine : ""
                    style: ZuvoTheme.text.labelMedium
                    color: ZuvoTheme.neutral.muted
                }
                ZuvoLabel {
                    objectName: "lessonTitle"
                    width: parent.width
                    text: view.page ? view.page.titleLine : ""
                    style: ZuvoTheme.text.headlineSmall
                    color: ZuvoTheme.colors.ink
                    wrapMode: Text.WordWrap
                }
            }
            DownloadButton {
                id: download
                objectName: "downloadButton"
                visible: !!view.page && view.page.hasDownload
                anchors.right: parent.right
                anchors.top: parent.top
                width: 264
                downloadFace: view.page ? view.page.download : view.noDownload
                onDownload: view.page.downloadThis()
                onRemove: view.page.removeThis()
            }
        }

        Item {
            id: tabsSlot
            objectName: "studyTabsSlot"
            width: parent.width
            implicitHeight: view.studyTabs ? view.studyTabs.implicitHeight : 0
            height: implicitHeight
            data: view.studyTabs ? [view.studyTabs] : []
        }
    }

    Item {
        id: asideSlot
        objectName: "asideSlot"
        implicitHeight: asideColumn.implicitHeight

        // Repeaters, not a Loader: a Loader cannot make a bound component on Qt 6.4.
        Column {
            id: asideColumn
            width: parent.width

            Repeater {
                model: view.page && view.page.courseLoaded ? 1 : 0
                CourseContentAside {
                    objectName: "courseAside"
                    width: asideColumn.width
                    // Guarded: a Repeater's row outlives the page briefly.
                    chapters: view.page ? view.page.chapters : null
                    total: view.page ? view.page.total : 0
                    progress: view.page ? view.page.progress : -1
                    offersDownloads: view.page ? view.page.offersDownloads : false
                    onOpen: lessonId => view.page.openLesson(lessonId)
                    onLocked: view.page.lockedLesson()
                    onDownload: lessonId => view.page.downloadLesson(lessonId)
                    onCopyLink: lessonId => view.page.copyLink(lessonId)
                }
            }
            Repeater {
                model: view.page && !view.page.courseLoaded && !view.page.courseFailed ? 1 : 0
                ZuvoSurface {
                    objectName: "asideSkeleton"
                    width: asideColumn.width
                    color: ZuvoTheme.neutral.surface
                    borderColor: ZuvoTheme.neutral.hairline
                    borderWidth: 1
                    radius: 16
                    shadow: ZuvoTheme.shadows.panel
                    padding: 16
                    Column {
                        id: skeletonColumn
                        width: parent.width
                        spacing: 12
                        Shimmer { width: 120; height: 18 }
                        Shimmer { width: skeletonColumn.width; height: 8 }
                        Repeater {
                            model: 3
                            Shimmer { width: skeletonColumn.width; height: 48 }
                        }
                    }
                }
            }
        }
    }
}
