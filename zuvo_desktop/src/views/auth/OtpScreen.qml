import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// "/auth/otp": the five-digit code, verified as soon as it is whole.
Item {
    id: page

    required property RouteEntry entry
    readonly property var flow: entry.actions ? entry.actions.flow : null

    OtpBoxesModel {
        id: boxes
        flow: page.flow
        onSignedIn: page.entry.actions.signedIn()
    }

    OtpView {
        anchors.fill: parent
        model: boxes
        mobile: page.flow ? page.flow.state.mobile : ""
        busy: page.flow ? page.flow.state.busy : false
        errorText: page.flow ? page.flow.state.inlineErrorFor("code") : ""
        onChangeNumber: page.entry.actions.changeNumber()
    }

    Component.onCompleted: {
        if (page.flow && page.flow.state.mobile === "")
            Qt.callLater(page.entry.actions.changeNumber)
    }
}
