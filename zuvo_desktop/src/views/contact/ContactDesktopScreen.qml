import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/contact".
Item {
    id: page

    required property PageActions actions

    ContactDesktopView {
        anchors.fill: parent
        view: page.actions ? page.actions.view : ({ loading: true })
        form: page.actions ? page.actions.form : null
        receipt: page.actions ? page.actions.receipt : ({})
        onRetry: page.actions.retry()
        onOpenLink: (link) => page.actions.openExternal(link)
        onLaunch: (uri) => page.actions.launchUri(uri)
        onOpenTicket: (number) => page.actions.openTicket(number)
    }
}
