pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Settings

// "/settings/privacy".
Item {
    id: page

    required property PrivacyPage actions

    PrivacyView {
        anchors.fill: parent
        analyticsOn: page.actions.analyticsOn
        synced: page.actions.synced
        offSinceText: page.actions.offSinceText
        onChanged: (value) => page.actions.setAnalytics(value)
    }
}
