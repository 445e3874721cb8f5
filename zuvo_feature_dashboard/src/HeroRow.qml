pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Dashboard

// The continue card (16 parts) beside the daily goal and the next workshop (10 parts), both
// sides as high as the taller.
Item {
    id: root

    required property dashboardHeader header
    // The part of the row its scroller shows, in the row's own coordinates.
    property real viewTop: -Infinity
    property real viewBottom: Infinity

    signal resumed()
    signal browseCourses()
    signal openWorkshop(int workshopId)
    signal reminderToggled()

    readonly property real _leftWidth: (width - 18) * 16 / 26
    readonly property bool _hasWorkshop: header.hasWorkshop
    readonly property real _rightHeight: goal.implicitHeight
                                         + (_hasWorkshop ? 16 + workshop.implicitHeight : 0)

    implicitHeight: Math.max(hero.implicitHeight, _rightHeight)

    ContinueHeroDesktop {
        id: hero
        anchors.left: parent.left
        width: root._leftWidth
        height: root.height
        hasItem: root.header.hasContinue
        item: root.header.continueItem
        ownsCourses: root.header.ownsCourses
        onResumed: root.resumed()
        onBrowseCourses: root.browseCourses()
    }
    Column {
        id: side
        anchors.right: parent.right
        width: root.width - root._leftWidth - 18
        spacing: 16
        DailyGoalCard {
            id: goal
            width: parent.width
            height: root._hasWorkshop ? implicitHeight
                                      : Math.max(implicitHeight, root.height)
            minutesText: root.header.goalText
            progress: root.header.goalProgress
            segments: root.header.streak
        }
        WorkshopCard {
            id: workshop
            visible: root._hasWorkshop
            width: parent.width
            height: Math.max(implicitHeight, root.height - goal.height - 16)
            workshop: root.header.workshop
            inView: root.viewBottom > side.y + y && root.viewTop < side.y + y + height
            onOpened: (id) => root.openWorkshop(id)
            onReminderToggled: root.reminderToggled()
        }
    }
}
