pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// The loaded dashboard: banner, hero row, statistics, discovery sections and the bottom row.
// Made from its file only once there is something to show, so the types stay unloaded until then.
Column {
    id: sections
    // The DashboardDesktopView it belongs to: its values and its signals.
    required property DashboardDesktopView dashboard
    readonly property dashboardHeader header: dashboard.header
    readonly property bool hasBanner: header.hasBanner

    objectName: "dashboardLoaded"
    spacing: 20
    // Repeaters of one or none: a bound document's components cannot go through a Loader.
    Repeater {
        model: sections.hasBanner ? 1 : 0
        BannerCard {
            objectName: "bannerCard"
            width: sections.width
            height: implicitHeight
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
        header: sections.header
        onResumed: sections.dashboard.resume(sections.header.continueItem.courseSlug,
                                             sections.header.continueItem.lessonId)
        onBrowseCourses: sections.dashboard.browseCourses()
        onOpenWorkshop: (id) => sections.dashboard.openWorkshop(id)
        onReminderToggled: sections.dashboard.toggleReminder()
    }
    DashboardStatRow {
        width: parent.width
        activeCourses: sections.header.activeCourses
        hoursLearned: sections.header.hoursLearned
        certificates: sections.header.certificates
        walletBalance: sections.header.walletBalance
        onOpenWallet: sections.dashboard.openWallet()
    }
    RecommendedGrid {
        objectName: "recommendedSection"
        width: parent.width
        model: sections.dashboard.recommended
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
    Repeater {
        model: sections._made >= 1 ? 1 : 0
        OwnedCourseList {
            width: sections.width
            objectName: "ownedSection"
            model: sections.dashboard.owned
            onOpenCourse: (slug) => sections.dashboard.openCourse(slug)
            onOpenAll: sections.dashboard.openMyCourses()
        }
    }
    Repeater {
        model: sections._made >= 2 ? 1 : 0
        PopularList {
            width: sections.width
            objectName: "popularSection"
            model: sections.dashboard.popular
            onOpenCourse: (slug) => sections.dashboard.openCourse(slug)
            onOpenAll: sections.dashboard.browseCourses()
        }
    }
    Repeater {
        model: sections._made >= 3 ? 1 : 0
        ShopGrid {
            width: sections.width
            objectName: "shopSection"
            model: sections.dashboard.shop
            onOpenPart: (sku) => sections.dashboard.openPart(sku)
            onOpenAll: sections.dashboard.openShop()
        }
    }
    Repeater {
        model: sections._made >= 4 ? 1 : 0
        BlogStrip {
            width: sections.width
            objectName: "blogSection"
            hasLead: sections.header.hasBlogLead
            lead: sections.header.blogLead
            rows: sections.dashboard.blogRows
            onOpenPost: (slug) => sections.dashboard.openPost(slug)
            onOpenAll: sections.dashboard.openBlog()
        }
    }
    Repeater {
        model: sections._made >= 5 ? 1 : 0
        DashSection {
            width: sections.width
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
                    entries: sections.dashboard.activity
                }
                BadgePanel {
                    id: badges
                    anchors.right: parent.right
                    width: bottomRow.width - bottomRow.activityWidth - 18
                    height: implicitHeight
                    header: sections.header
                    badges: sections.dashboard.badges
                }
            }
        }
    }
}
