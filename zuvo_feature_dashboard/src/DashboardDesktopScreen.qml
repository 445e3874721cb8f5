pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// "/dashboard".
Item {
    id: page

    required property DashboardActions actions
    readonly property DashboardScreenModel screen: actions ? actions.screen : null

    DashboardDesktopView {
        objectName: "dashboardView"
        anchors.fill: parent
        view: page.screen ? page.screen.view : null
        onOpenBanner: (link) => page.actions.openBanner(link)
        onReportBanner: (event, id, placement) => page.screen.reportBanner(event, id, placement)
        onRefresh: page.screen.retry()
        onResume: (slug, lessonId) => page.actions.resume(slug, lessonId)
        onBrowseCourses: page.actions.browseCatalogue()
        onOpenCourse: (slug) => page.actions.openCourse(slug)
        onOpenMyCourses: page.actions.openMyCourses()
        onOpenPart: (sku) => page.actions.openPart(sku)
        onOpenPost: (slug) => page.actions.openPost(slug)
        onOpenShop: page.actions.openShop()
        onOpenBlog: page.actions.openBlog()
        onOpenWallet: page.actions.openWallet()
        onOpenWorkshop: (id) => page.actions.openWorkshop(id)
        onToggleReminder: page.screen.flipReminder()
        onSignIn: page.actions.signIn()
    }
}
