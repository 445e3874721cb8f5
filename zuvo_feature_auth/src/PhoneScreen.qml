pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Auth

// "/auth/phone": the mobile number, then the code is asked for.
Item {
    id: page

    required property PhonePage actions

    PhoneView {
        anchors.fill: parent
        mobile: page.actions.mobile
        busy: page.actions.busy
        errorText: page.actions.errorText
        onSubmitted: (text) => page.actions.submit(text)
    }
}
