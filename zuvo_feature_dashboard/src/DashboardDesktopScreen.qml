pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Dashboard

// "/dashboard".
Item {
    id: page

    required property DashboardPage actions

    DashboardDesktopView {
        objectName: "dashboardView"
        anchors.fill: parent
        header: page.actions.header
        recommended: page.actions.recommended
        owned: page.actions.owned
        popular: page.actions.popular
        shop: page.actions.shop
        blogRows: page.actions.blogRows
        activity: page.actions.activity
        badges: page.actions.badges
        onOpenBanner: (link) => page.actions.openBanner(link)
        onReportBanner: (event, id, placement) => page.actions.reportBanner(event, id, placement)
        onRefresh: page.actions.retry()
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
        onToggleReminder: page.actions.flipReminder()
        onSignIn: page.actions.signIn()
    }
}
