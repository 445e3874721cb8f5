import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/auth/profile" (first run) and "/profile/edit": name and e-mail on the account.
Item {
    id: page

    required property PageActions actions
    readonly property var form: actions ? actions.form : null

    ProfileFormView {
        anchors.fill: parent
        firstRun: page.actions ? page.actions.firstRun : false
        initialName: page.form ? page.form.state.name : ""
        initialEmail: page.form ? page.form.state.email : ""
        saving: page.form ? page.form.state.saving : false
        nameError: page.form ? page.form.state.inlineErrorFor("name") : ""
        emailError: page.form ? page.form.state.inlineErrorFor("email") : ""
        onSubmitted: (name, email) => page.actions.submit(name, email)
    }
}
