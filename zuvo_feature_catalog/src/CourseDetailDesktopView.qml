pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Catalog

// The course page: hero, preview, tabs and the tab's body beside (or above) the aside.
Item {
    id: root

    signal tabChosen(int index)
    signal browse()
    signal action()
    signal addToCart()
    signal addBundle()
    signal lessonOpened(real id)
    signal quizOpened(real id)
    signal retried()
    signal reviewSubmitted(int rating, string text)
    signal reviewSortChosen(int index)
    signal moreReviews()

    property bool loading: true
    property zuvoFailure failure
    property courseFace course
    // CourseChapterCard, CourseExamTile, CoursePartLine and CourseIncludedLine rows.
    property RowList chapters
    property RowList exams
    property RowList parts
    property RowList includes
    property courseReviewsFace reviews
    // CourseReviewPost rows.
    property RowList reviewEntries
    property bool writing: false
    property bool submitting: false
    property int tab: 0

    readonly property int breakpoint: ZuvoShellBreakpoint.of(Window.width)
    readonly property bool narrow: breakpoint <= ZuvoShellBreakpoint.Compact
    readonly property bool ready: course.ready

    // Cells of a grid of `columns` (one fewer when narrow, at least 1), 12 apart.
    component Grid12: Flow {
        id: flow
        property int columns: 2
        readonly property int used: Math.max(1, columns - (root.narrow ? 1 : 0))
        readonly property real cell: Math.max(0, (width - (used - 1) * 12) / used)
        spacing: 12
    }
    component Panel: ZuvoCard {
        id: panel
        property string title
        property Item action
        default property alias body: column.data
        width: parent ? parent.width : 0
        radius: 16
        padding: 18
        bordered: true
        Column {
            id: column
            width: panel.width - 36
            spacing: 12
            Item {
                width: parent.width
                height: Math.max(heading.implicitHeight, panel.action ? panel.action.height : 0)
                ZuvoLabel {
                    id: heading
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.title
                    style: ZuvoTheme.text.titleSmall.withSize(15).withWeight(Font.Bold)
                           .withColor(ZuvoTheme.colors.ink)
                }
                Item {
                    id: actionSlot
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: panel.action ? panel.action.width : 0
                    height: panel.action ? panel.action.height : 0
                    Component.onCompleted: if (panel.action) panel.action.parent = actionSlot
                }
            }
        }
    }

    Column {
        objectName: "detailSkeleton"
        visible: root.loading
        // From the start edge, as the page it stands for.
        anchors.left: parent.left
        width: Math.min(parent.width, 760)
        spacing: 18
        Shimmer { anchors.left: parent.left; width: 260; height: 24 }
        Shimmer { width: parent.width; height: parent.width / 2 }
        Shimmer { width: parent.width; height: 40 }
        Shimmer { width: parent.width; height: 120 }
        Shimmer { width: parent.width; height: 120 }
    }

    Item {
        visible: !root.loading && !root.ready
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(520, parent.width)
        height: parent.height
        FailureView {
            width: parent.width
            failure: root.failure
            retry: true
            onRetried: root.retried()
        }
    }

    DesktopColumns {
        id: columns
        visible: root.ready
        anchors.fill: parent
        asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, 314)
        gap: 24
        stacked: root.breakpoint === ZuvoShellBreakpoint.Rail
        main: mainColumn
        aside: asideCard
    }

    Column {
        id: mainColumn
        width: columns.stacked ? columns.width : columns.width - columns.gap - columns.asideWidth
        spacing: 22

        // Hero
        Item {
            objectName: "hero"
            width: parent.width
            height: heroText.implicitHeight + 56
            ZuvoImage {
                anchors.fill: parent
                radius: 20
                visible: root.course.coverUrl !== ""
                url: root.course.coverUrl
            }
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: ZuvoTheme.neutral.navyDeep
                opacity: root.course.coverUrl !== "" ? 0.55 : 1
            }
            Column {
                id: heroText
                x: 28
                y: 28
                width: parent.width - 56
                spacing: 10
                Row {
                    anchors.left: parent.left
                    spacing: 6
                    ZuvoLabel {
                        id: crumb
                        objectName: "breadcrumb"
                        text: "فروشگاه دوره‌ها"
                        style: ZuvoTheme.text.labelMedium.withColor(crumbHover.hovered ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.neutral.onNavyCrumb)
                        HoverHandler { id: crumbHover; cursorShape: Qt.PointingHandCursor }
                        TapHandler { onTapped: root.browse() }
                    }
                    ZuvoLabel { text: "‹"; style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.onNavyCrumb) }
                    ZuvoLabel {
                        text: root.course.title
                        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.onNavyCrumb)
                    }
                }
                ZuvoLabel {
                    objectName: "courseTitle"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: root.course.title
                    style: ZuvoTheme.text.headlineSmall.withSize(26).withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                }
                Row {
                    objectName: "heroMeta"
                    anchors.left: parent.left
                    spacing: 0
                    readonly property bool rated: root.course.ratingLabel !== ""
                    ZuvoLabel {
                        objectName: "heroRating"
                        visible: parent.rated
                        text: parent.rated ? root.course.ratingLabel : ""
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                    }
                    ZuvoIcon {
                        visible: parent.rated
                        name: "star"
                        size: 15
                        color: ZuvoTheme.colors.primary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZuvoLabel {
                        objectName: "heroRatingCount"
                        visible: parent.rated
                        text: parent.rated ? " " + root.course.ratingCount : ""
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.onNavyLight)
                    }
                    ZuvoLabel {
                        objectName: "heroMetaRest"
                        text: (parent.rated ? "  •  " : "") + root.course.metaRest
                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.onNavyLight)
                    }
                }
            }
        }

        // Preview
        Rectangle {
            objectName: "preview"
            width: parent.width
            height: Math.round(width / 2)
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0; color: ZuvoTheme.neutral.coverTop }
                GradientStop { position: 1; color: ZuvoTheme.neutral.coverBottom }
            }
            Pressable {
                objectName: "previewPlay"
                visible: root.course.previewLessonId >= 0
                enabled: visible
                anchors.centerIn: parent
                radius: 30
                semanticLabel: "پیش‌نمایش رایگان"
                excludeSemantics: true
                onActivated: root.lessonOpened(root.course.previewLessonId)
                PlayDisc {
                    size: 60
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 14
                radius: 12
                color: ZuvoTheme.neutral.surface
                width: chip.implicitWidth + 20
                height: chip.implicitHeight + 8
                ZuvoLabel {
                    id: chip
                    anchors.centerIn: parent
                    text: "پیش‌نمایش رایگان"
                    style: ZuvoTheme.text.labelMedium.withWeight(Font.Bold).withColor(ZuvoTheme.colors.ink)
                }
            }
        }

        DesktopTabStrip {
            objectName: "detailTabs"
            width: parent.width
            tabs: root.ready ? ["سرفصل‌ها", "معرفی", root.course.reviewsTab] : []
            selected: root.tab
            onSelectedTab: index => root.tabChosen(index)
        }

        // Chapters, exams and parts
        Column {
            visible: root.tab === 0 && root.ready
            width: parent.width
            spacing: 14
            Repeater {
                id: chapterCards
                model: root.ready ? root.chapters : 0
                delegate: ZuvoCard {
                    id: chapterCard
                    required property string title
                    required property string countLine
                    required property RowList lessons
                    width: parent.width
                    radius: 16
                    padding: 0
                    bordered: true
                    implicitHeight: chapterColumn.implicitHeight
                    Column {
                        id: chapterColumn
                        width: chapterCard.width
                        Item {
                            width: parent.width
                            height: 52
                            ZuvoLabel {
                                anchors.left: parent.left
                                anchors.leftMargin: 18
                                anchors.verticalCenter: parent.verticalCenter
                                text: chapterCard.title
                                style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold)
                                       .withColor(ZuvoTheme.colors.ink)
                            }
                            ZuvoLabel {
                                anchors.right: parent.right
                                anchors.rightMargin: 18
                                anchors.verticalCenter: parent.verticalCenter
                                text: chapterCard.countLine
                                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                        Repeater {
                            model: chapterCard.lessons
                            // Rows of lessons that cannot be opened stay out of the Tab chain.
                            delegate: ShellTappable {
                                id: lessonRow
                                required property real lessonId
                                required property string title
                                required property string duration
                                required property string icon
                                required property bool done
                                required property bool accessible
                                objectName: "lessonRow" + lessonRow.lessonId
                                width: chapterColumn.width
                                height: 48
                                tappable: lessonRow.accessible
                                semanticLabel: lessonRow.title
                                onTapped: root.lessonOpened(lessonRow.lessonId)
                                Item {
                                    width: lessonRow.width
                                    height: lessonRow.height
                                    Rectangle {
                                        anchors.fill: parent
                                        color: lessonRow.hovered ? ZuvoTheme.neutral.shade2 : "transparent"
                                        Behavior on color {
                                            ColorAnimation { duration: ZuvoMotion.respecting(150) }
                                        }
                                    }
                                    Rectangle {
                                        width: parent.width
                                        height: 1
                                        color: ZuvoTheme.neutral.hairline
                                    }
                                    ZuvoIcon {
                                        id: lessonIcon
                                        anchors.left: parent.left
                                        anchors.leftMargin: 18
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: lessonRow.icon
                                        size: 20
                                        color: lessonRow.done ? ZuvoTheme.neutral.success
                                               : lessonRow.accessible ? ZuvoTheme.colors.primary
                                                                                : ZuvoTheme.neutral.muted
                                    }
                                    ZuvoLabel {
                                        anchors.left: lessonIcon.right
                                        anchors.leftMargin: 10
                                        anchors.right: lessonTime.left
                                        anchors.rightMargin: 10
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: lessonRow.title
                                        maximumLineCount: 2
                                        wrapMode: Text.Wrap
                                        elide: Text.ElideRight
                                        opacity: lessonRow.accessible ? 1 : 0.5
                                        style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
                                    }
                                    ZuvoLabel {
                                        id: lessonTime
                                        anchors.right: parent.right
                                        anchors.rightMargin: 18
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: lessonRow.duration
                                        opacity: lessonRow.accessible ? 1 : 0.5
                                        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 8; visible: root.ready && chapterCards.count > 0 }

            Panel {
                objectName: "examsPanel"
                visible: root.ready && examTiles.count > 0
                title: "آزمون‌ها"
                Grid12 {
                    id: examGrid
                    objectName: "examGrid"
                    width: parent.width
                    columns: 2
                    Repeater {
                        id: examTiles
                        model: root.ready ? root.exams : 0
                        delegate: ShellTappable {
                            id: exam
                            required property real quizId
                            required property string title
                            required property string icon
                            required property string status
                            required property string statusLabel
                            required property string meta
                            width: examGrid.cell
                            // The meta line wraps in a narrow tile rather than losing its end.
                            height: Math.max(72, examText.implicitHeight + 28)
                            radius: 12
                            semanticLabel: exam.title + "، " + exam.statusLabel
                            onTapped: root.quizOpened(exam.quizId)
                            Item {
                                width: exam.width
                                height: exam.height
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 12
                                    color: exam.hovered ? ZuvoTheme.neutral.shade2 : "transparent"
                                    border.width: 1
                                    border.color: ZuvoTheme.neutral.hairline
                                    Behavior on color {
                                        ColorAnimation { duration: ZuvoMotion.respecting(150) }
                                    }
                                }
                                ZuvoIcon {
                                    id: examIcon
                                    anchors.left: parent.left
                                    anchors.leftMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: exam.icon
                                    size: 22
                                    color: ZuvoTheme.colors.primary
                                }
                                Column {
                                    id: examText
                                    anchors.left: examIcon.right
                                    anchors.leftMargin: 10
                                    anchors.right: badge.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    ZuvoLabel {
                                        width: parent.width
                                        text: exam.title
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                                               .withColor(ZuvoTheme.colors.ink)
                                    }
                                    ZuvoLabel {
                                        objectName: "examMeta"
                                        width: parent.width
                                        text: exam.meta
                                        wrapMode: Text.Wrap
                                        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                                    }
                                }
                                Rectangle {
                                    id: badge
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    radius: 8
                                    width: badgeText.implicitWidth + 14
                                    height: badgeText.implicitHeight + 6
                                    color: exam.status === "success" ? ZuvoTheme.neutral.successBg
                                           : exam.status === "danger" ? ZuvoTheme.neutral.dangerBg : ZuvoTheme.neutral.chipNeutral
                                    ZuvoLabel {
                                        id: badgeText
                                        objectName: "examStatus"
                                        anchors.centerIn: parent
                                        text: exam.statusLabel
                                        style: ZuvoTheme.text.labelSmall.withWeight(Font.Bold)
                                        color: exam.status === "success" ? ZuvoTheme.neutral.success
                                               : exam.status === "danger" ? ZuvoTheme.neutral.danger : ZuvoTheme.neutral.muted
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 8; visible: root.ready && examTiles.count > 0 }

            Panel {
                objectName: "partsPanel"
                visible: root.ready && partLines.count > 0
                title: "قطعات موردنیاز این دوره"
                action: ZuvoButton {
                    objectName: "addBundle"
                    visible: root.course.offersBundle
                    label: "همراه دوره بخر"
                    variant: ZuvoButton.Text
                    size: ZuvoButton.Compact
                    enabled: !root.writing
                    onClicked: root.addBundle()
                }
                Grid12 {
                    id: partGrid
                    objectName: "partGrid"
                    width: parent.width
                    columns: 3
                    Repeater {
                        id: partLines
                        model: root.ready ? root.parts : 0
                        delegate: Rectangle {
                            id: part
                            required property string name
                            required property string price
                            width: partGrid.cell
                            height: 74
                            radius: 12
                            border.width: 1
                            border.color: ZuvoTheme.neutral.hairline
                            MediaPlaceholder {
                                id: partPicture
                                x: parent.width - width - 12
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                width: 50
                                height: 50
                                radius: 10
                            }
                            Column {
                                anchors.right: partPicture.left
                                anchors.rightMargin: 10
                                anchors.left: parent.left
                                anchors.leftMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                ZuvoLabel {
                                    width: parent.width
                                    text: part.name
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink)
                                }
                                ZuvoLabel {
                                    text: part.price
                                    style: ZuvoTheme.text.labelMedium.withWeight(Font.Bold)
                                           .withColor(ZuvoTheme.colors.primaryDeep)
                                }
                            }
                        }
                    }
                }
            }
        }

        // About
        Panel {
            visible: root.tab === 1 && root.ready
            title: "معرفی"
            Row {
                objectName: "instructorRow"
                anchors.left: parent.left
                visible: root.course.instructor !== ""
                spacing: 10
                Rectangle {
                    width: 34
                    height: 34
                    radius: 17
                    color: ZuvoTheme.colors.primary
                    ZuvoLabel {
                        anchors.centerIn: parent
                        text: root.course.instructorInitial
                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                    }
                }
                ZuvoLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.course.instructor
                    style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.colors.ink)
                }
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: root.course.description
                style: ZuvoTheme.text.bodyMedium.withColor(ZuvoTheme.colors.ink)
            }
        }

        // Reviews
        CourseReviewsPanel {
            visible: root.tab === 2 && root.ready
            width: parent.width
            reviews: root.reviews
            entries: root.reviewEntries
            busy: root.writing || root.submitting
            onSubmitted: (rating, text) => root.reviewSubmitted(rating, text)
            onSortChosen: index => root.reviewSortChosen(index)
            onMoreWanted: root.moreReviews()
        }
    }

    CourseDetailAside {
        id: asideCard
        width: columns.stacked ? columns.width : columns.asideWidth
        course: root.course
        includes: root.includes
        writing: root.writing
        onAction: root.action()
        onAddToCart: root.addToCart()
    }
}
