import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// "/auth/phone": the mobile number, then the code is asked for.
Item {
    id: page

    required property RouteEntry entry
    readonly property var flow: entry.actions ? entry.actions.flow : null

    PhoneView {
        anchors.fill: parent
        mobile: page.flow ? page.flow.state.mobile : ""
        busy: page.flow ? page.flow.state.busy : false
        errorText: page.flow ? page.flow.state.inlineErrorFor("mobile") : ""
        onSubmitted: (text) => page.entry.actions.submit(text)
    }
}
