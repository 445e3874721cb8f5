pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Support

// "/support", with the selected ticket under the location's `ticket` key.
Item {
    id: page

    required property SupportActions actions

    SupportDesktopView {
        id: view
        anchors.fill: parent
        list: page.actions ? page.actions.list : ({ loading: true })
        tickets: page.actions ? page.actions.tickets : null
        thread: page.actions ? page.actions.thread : ({ selected: false })
        messages: page.actions ? page.actions.messages : null
        onOpenTicket: (number) => page.actions.openTicket(number)
        onFilterChosen: (filter) => page.actions.setFilter(filter)
        onQueryEdited: (text) => page.actions.setQuery(text)
        onRefresh: page.actions.refresh()
        onLoadMore: page.actions.loadMore()
        onCompose: page.actions.compose()
        onRetryThread: page.actions.retryThread()
        onReply: (text) => page.actions.reply(text)
        onCloseTicket: page.actions.closeTicket()
        onReopenTicket: page.actions.reopenTicket()
        onPick: page.actions.pick()
        onRemoveStaged: (index) => page.actions.removeStaged(index)
    }
    NewTicketDialog {
        id: newTicket
        draft: page.actions ? page.actions.draft : ({})
        onPick: page.actions.pickForDraft()
        onRemoveFile: (index) => page.actions.removeDraftFile(index)
        onSubmit: (subject, category, body) => page.actions.submitDraft(subject, category, body)
        onCancelled: page.actions.cancelDraft()
    }
    Connections {
        target: page.actions
        ignoreUnknownSignals: true
        function onReplyDone(sent) { view.replyDone(sent) }
        function onComposing(prefill) { newTicket.start(prefill) }
        function onDraftDone() { newTicket.close() }
    }
}
