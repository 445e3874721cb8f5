import QtQuick
import Zuvo.Desktop

// "/auth/profile" (first run) and "/profile/edit": name and e-mail on the account.
Item {
    id: page

    required property RouteEntry entry
    readonly property var form: entry.actions ? entry.actions.form : null

    ProfileFormView {
        anchors.fill: parent
        firstRun: page.entry.actions ? page.entry.actions.firstRun : false
        initialName: page.form ? page.form.state.name : ""
        initialEmail: page.form ? page.form.state.email : ""
        saving: page.form ? page.form.state.saving : false
        nameError: page.form ? page.form.state.inlineErrorFor("name") : ""
        emailError: page.form ? page.form.state.inlineErrorFor("email") : ""
        onSubmitted: (name, email) => page.entry.actions.submit(name, email)
    }
}
