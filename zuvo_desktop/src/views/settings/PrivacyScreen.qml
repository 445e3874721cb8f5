import QtQuick
import Zuvo.Desktop

// "/settings/privacy".
Item {
    id: page

    required property RouteEntry entry
    readonly property var privacy: entry.actions ? entry.actions.privacy : null

    PrivacyView {
        anchors.fill: parent
        analyticsOn: page.privacy ? page.privacy.state.enabled : true
        synced: page.privacy ? page.privacy.state.synced : false
        offSinceText: page.privacy ? page.privacy.state.offSinceText : ""
        onChanged: (value) => page.privacy.requestEnabled(value)
    }
}
