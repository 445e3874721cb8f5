pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Support

// "/contact".
Item {
    id: page

    required property ContactActions actions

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
