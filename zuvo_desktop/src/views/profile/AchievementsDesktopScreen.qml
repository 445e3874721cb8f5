import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/achievements".
Item {
    id: page

    required property PageActions actions
    readonly property var model: actions ? actions.model : null

    AchievementsView {
        anchors.fill: parent
        view: page.model ? page.model.view : ({ loading: true })
        failure: page.model ? page.model.failure : undefined
        onRetried: page.model.retry()
        onGoalChosen: (minutes) => page.model.setGoal(minutes)
    }
}
