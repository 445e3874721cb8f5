pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The message form beside the contact details; the details go under the form on the
// narrowest windows.
Item {
    id: root

    signal retry()
    signal openLink(string link)
    signal launch(string uri)
    signal openTicket(string number)

    property var view: ({ loading: true })
    // The message form (texts, errors, sending, failureText; set..., send()).
    property QtObject form: null
    // {message, ticketNumber} once the message went through.
    property var receipt: ({})

    DesktopColumns {
        anchors.fill: parent
        stacked: ZuvoShellBreakpoint.of(Window.width) === ZuvoShellBreakpoint.Rail
        asideWidth: ZuvoShellBreakpoint.asideWidth(Window.width, (root.width - 20) / 2.3)
        gap: 20
        main: formCard
        aside: aside
    }

    ContactFormCard {
        id: formCard
        form: root.form
        receipt: root.receipt
        onOpenTicket: (number) => root.openTicket(number)
    }

    ContactAside {
        id: aside
        view: root.view
        onRetry: root.retry()
        onOpenLink: (link) => root.openLink(link)
        onLaunch: (uri) => root.launch(uri)
    }
}
