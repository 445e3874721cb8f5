pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Support

// "/contact".
Item {
    id: page

    required property ContactPage actions

    ContactDesktopView {
        anchors.fill: parent
        details: page.actions.details
        rows: page.actions.rows
        socials: page.actions.socials
        form: page.actions.form
        hasForm: page.actions.hasForm
        receipt: page.actions.receipt
        onRetry: page.actions.retry()
        onOpenLink: (link) => page.actions.openExternal(link)
        onLaunch: (uri) => page.actions.launchUri(uri)
        onOpenTicket: (number) => page.actions.openTicket(number)
        onNameEdited: (text) => page.actions.setName(text)
        onPhoneEdited: (text) => page.actions.setPhone(text)
        onSubjectEdited: (text) => page.actions.setSubject(text)
        onBodyEdited: (text) => page.actions.setBody(text)
        onSend: page.actions.send()
    }
}
