pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Auth

// "/auth/otp": the five-digit code, verified as soon as it is whole.
Item {
    id: page

    required property OtpActions actions
    readonly property AuthFlowController flow: actions ? actions.flow : null

    OtpBoxesModel {
        id: boxes
        flow: page.flow
        onSignedIn: page.actions.signedIn()
    }

    OtpView {
        anchors.fill: parent
        model: boxes
        mobile: page.flow ? page.flow.state.mobile : ""
        busy: page.flow ? page.flow.state.busy : false
        errorText: page.flow ? page.flow.state.inlineErrorFor("code") : ""
        onChangeNumber: page.actions.changeNumber()
    }

    Component.onCompleted: {
        if (page.flow && page.flow.state.mobile === "")
            // Qt.callLater: the 6.4 linter takes it for a property.
            Qt.callLater(page.actions.changeNumber) // qmllint disable type
    }
}
