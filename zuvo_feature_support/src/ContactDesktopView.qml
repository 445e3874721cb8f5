pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// The message form beside the contact details; the details go under the form on the
// narrowest windows.
Item {
    id: root

    signal retry()
    signal openLink(string link)
    signal launch(string uri)
    signal openTicket(string number)
    signal nameEdited(string text)
    signal phoneEdited(string text)
    signal subjectEdited(string text)
    signal bodyEdited(string text)
    signal send()

    property contactDetailsState details
    property RowList rows
    property RowList socials
    property contactFormState form
    // Whether there is a form to fill in.
    property bool hasForm: true
    property contactReceiptState receipt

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
        hasForm: root.hasForm
        receipt: root.receipt
        onOpenTicket: (number) => root.openTicket(number)
        onNameEdited: (text) => root.nameEdited(text)
        onPhoneEdited: (text) => root.phoneEdited(text)
        onSubjectEdited: (text) => root.subjectEdited(text)
        onBodyEdited: (text) => root.bodyEdited(text)
        onSend: root.send()
    }

    ContactAside {
        id: aside
        details: root.details
        rows: root.rows
        socials: root.socials
        onRetry: root.retry()
        onOpenLink: (link) => root.openLink(link)
        onLaunch: (uri) => root.launch(uri)
    }
}
