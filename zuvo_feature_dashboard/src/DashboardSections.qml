import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The loaded dashboard: banner, hero row, statistics, discovery sections and the bottom row.
// Made from its file only once there is something to show, so the types stay unloaded until then.
Column {
    id: sections
    // The DashboardDesktopView it belongs to: its view (never null here) and its signals.
    required property DashboardDesktopView dashboard
    readonly property DashboardView view: dashboard.view
    readonly property dashboardHeader header: view.header
    readonly property bool hasBanner: header.hasBanner

    objectName: "dashboardLoaded"
    spacing: 20
    Loader {
        active: sections.hasBanner
        visible: active
        width: parent.width
        height: item ? (item as BannerCard).implicitHeight : 0
        sourceComponent: BannerCard {
            objectName: "bannerCard"
            banner: sections.header.banner
            onOpened: (link) => sections.dashboard.openBanner(link)
            onReported: (event, id, placement) => sections.dashboard.reportBanner(event, id,
                                                                    placement)
        }
    }
    HeroRow {
        width: parent.width
        viewTop: sections.dashboard.viewTop - y
        viewBottom: sections.dashboard.viewBottom - y
        height: implicitHeight
        view: sections.view
        onResumed: sections.dashboard.resume(sections.header.continueItem.courseSlug,
                                             sections.header.continueItem.lessonId)
        onBrowseCourses: sections.dashboard.browseCourses()
        onOpenWorkshop: (id) => sections.dashboard.openWorkshop(id)
        onReminderToggled: sections.dashboard.toggleReminder()
    }
    DashboardStatRow {
        width: parent.width
        stats: sections.header
        onOpenWallet: sections.dashboard.openWallet()
    }
    RecommendedGrid {
        objectName: "recommendedSection"
        width: parent.width
        model: sections.view.recommended
        onOpenCourse: (slug) => sections.dashboard.openCourse(slug)
        onBrowseCourses: sections.dashboard.browseCourses()
    }
    // Below the fold: made once the window's first frame is on screen, one section a frame so
    // the window keeps answering; at once where no first frame is awaited.
    property int _made: 0
    readonly property int _lower: 5
    Component.onCompleted: if (FirstFrame.shown) _made = _lower
    Connections {
        target: FirstFrame
        function onShownChanged() {
            if (FirstFrame.shown && sections._made === 0)
                sections._made = 1;
        }
    }
    Connections {
        target: sections._made > 0 && sections._made < sections._lower ? sections.Window.window
                                                                         : null
        function onAfterAnimating() { sections._made += 1; }
    }
    component Lower: Loader {
        required property int stage
        active: sections._made >= stage
        // The section's own condition: its `visible` reads false while this is hidden.
        visible: status === Loader.Ready && (item as DashSection).shows
        width: parent.width
    }
    Lower {
        stage: 1
        sourceComponent: OwnedCourseList {
            objectName: "ownedSection"
            model: sections.view.owned
            onOpenCourse: (slug) => sections.dashboard.openCourse(slug)
            onOpenAll: sections.dashboard.openMyCourses()
        }
    }
    Lower {
        stage: 2
        sourceComponent: PopularList {
            objectName: "popularSection"
            model: sections.view.popular
            onOpenCourse: (slug) => sections.dashboard.openCourse(slug)
            onOpenAll: sections.dashboard.browseCourses()
        }
    }
    Lower {
        stage: 3
        sourceComponent: ShopGrid {
            objectName: "shopSection"
            model: sections.view.shop
            onOpenPart: (sku) => sections.dashboard.openPart(sku)
            onOpenAll: sections.dashboard.openShop()
        }
    }
    Lower {
        stage: 4
        sourceComponent: BlogStrip {
            objectName: "blogSection"
            hasLead: sections.header.hasBlogLead
            lead: sections.header.blogLead
            rows: sections.view.blogRows
            onOpenPost: (slug) => sections.dashboard.openPost(slug)
            onOpenAll: sections.dashboard.openBlog()
        }
    }
    Lower {
        stage: 5
        sourceComponent: DashSection {
            Item {
                id: bottomRow
                readonly property real activityWidth: (width - 18) * 13 / 23
                width: parent.width
                height: Math.max(activity.implicitHeight, badges.implicitHeight)
                ActivityPanel {
                    id: activity
                    anchors.left: parent.left
                    width: bottomRow.activityWidth
                    height: implicitHeight
                    entries: sections.view.activity
                }
                BadgePanel {
                    id: badges
                    anchors.right: parent.right
                    width: bottomRow.width - bottomRow.activityWidth - 18
                    height: implicitHeight
                    view: sections.view
                }
            }
        }
    }
}
