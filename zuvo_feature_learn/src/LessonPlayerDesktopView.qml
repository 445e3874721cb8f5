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

    property LessonPageModel model: null
    // The study tabs go here.
    property Item studyTabs: null

    readonly property bool stacked: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
    readonly property alias stage: stage
    readonly property bool lessonKnown: !!model && ("id" in model.lesson)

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
            model: view.model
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
                    text: view.model ? view.model.chapterLine : ""
                    style: ZuvoTheme.text.labelMedium
                    color: ZuvoTheme.neutral.muted
                }
                ZuvoLabel {
                    objectName: "lessonTitle"
                    width: parent.width
                    text: view.model ? view.model.titleLine : ""
                    style: ZuvoTheme.text.headlineSmall
                    color: ZuvoTheme.colors.ink
                    wrapMode: Text.WordWrap
                }
            }
            DownloadButton {
                id: download
                objectName: "downloadButton"
                visible: !!view.model && view.model.hasDownload
                anchors.right: parent.right
                anchors.top: parent.top
                width: 264
                downloadState: view.model ? view.model.downloadState : undefined
                onDownload: view.model.downloadThis()
                onRemove: view.model.removeThis()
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
                model: view.model && view.model.courseLoaded ? 1 : 0
                CourseContentAside {
                    objectName: "courseAside"
                    width: asideColumn.width
                    chapters: view.model ? view.model.chapters : []
                    total: view.model ? view.model.total : 0
                    progress: view.model ? view.model.progress : -1
                    offersDownloads: view.model ? view.model.offersDownloads : false
                    onOpen: lesson => view.model.openLesson(lesson.id)
                    onLocked: view.model.lockedLesson()
                    onDownload: lesson => view.model.downloadLesson(lesson.id)
                    onCopyLink: lesson => view.model.copyLink(lesson.id)
                }
            }
            Repeater {
                model: view.model && !view.model.courseLoaded && !view.model.courseFailed ? 1 : 0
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
