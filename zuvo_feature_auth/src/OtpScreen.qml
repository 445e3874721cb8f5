pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Auth

// "/auth/otp": the five-digit code, verified as soon as it is whole.
Item {
    id: page

    required property OtpPage actions

    OtpView {
        id: view
        anchors.fill: parent
        boxes: page.actions.boxes
        resendText: page.actions.resendText
        mobile: page.actions.mobile
        busy: page.actions.busy
        errorText: page.actions.errorText
        onEdited: (index, text) => page.actions.edit(index, text)
        onErased: (index, autoRepeat) => page.actions.erase(index, autoRepeat)
        onResent: page.actions.resend()
        onChangeNumber: page.actions.changeNumber()
    }

    Connections {
        target: page.actions
        function onFocusRequested(index: int) { view.focusBox(index) }
    }
}
