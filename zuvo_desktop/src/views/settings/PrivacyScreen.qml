import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/settings/privacy".
Item {
    id: page

    required property PageActions actions
    readonly property var privacy: actions ? actions.privacy : null

    PrivacyView {
        anchors.fill: parent
        analyticsOn: page.privacy ? page.privacy.state.enabled : true
        synced: page.privacy ? page.privacy.state.synced : false
        offSinceText: page.privacy ? page.privacy.state.offSinceText : ""
        onChanged: (value) => page.privacy.requestEnabled(value)
    }
}
