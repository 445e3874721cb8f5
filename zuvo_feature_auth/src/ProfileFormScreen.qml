pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Auth

// "/auth/profile" (first run) and "/profile/edit": name and e-mail on the account.
Item {
    id: page

    required property ProfileFormPage actions

    ProfileFormView {
        anchors.fill: parent
        firstRun: page.actions.firstRun
        initialName: page.actions.name
        initialEmail: page.actions.email
        saving: page.actions.saving
        nameError: page.actions.nameError
        emailError: page.actions.emailError
        onSubmitted: (name, email) => page.actions.submit(name, email)
    }
}
