pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Profile

// "/achievements".
Item {
    id: page

    required property AchievementsPage actions

    AchievementsView {
        anchors.fill: parent
        header: page.actions.header
        dayRows: page.actions.days
        badgeRows: page.actions.badges
        failure: page.actions.failure
        onRetried: page.actions.retry()
        onGoalChosen: (minutes) => page.actions.setGoal(minutes)
    }
}
