pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Auth

// "/auth/phone": the mobile number, then the code is asked for.
Item {
    id: page

    required property PhoneActions actions
    readonly property AuthFlowController flow: actions ? actions.flow : null

    PhoneView {
        anchors.fill: parent
        mobile: page.flow ? page.flow.state.mobile : ""
        busy: page.flow ? page.flow.state.busy : false
        errorText: page.flow ? page.flow.state.inlineErrorFor("mobile") : ""
        onSubmitted: (text) => page.actions.submit(text)
    }
}
