pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Profile

// "/achievements".
Item {
    id: page

    required property AchievementsActions actions
    readonly property AchievementsModel model: actions.model

    AchievementsView {
        anchors.fill: parent
        view: page.model.view
        failure: page.model.failure
        onRetried: page.model.retry()
        onGoalChosen: (minutes) => page.model.setGoal(minutes)
    }
}
