pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Support

// "/support", with the selected ticket under the location's `ticket` key.
Item {
    id: page

    required property SupportPage actions

    SupportDesktopView {
        id: view
        anchors.fill: parent
        list: page.actions.list
        tickets: page.actions.tickets
        thread: page.actions.thread
        messages: page.actions.messages
        staged: page.actions.staged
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
        draft: page.actions.draft
        files: page.actions.draftFiles
        onPick: page.actions.pickForDraft()
        onRemoveFile: (index) => page.actions.removeDraftFile(index)
        onSubmit: (subject, category, body) => page.actions.submitDraft(subject, category, body)
        onCancelled: page.actions.cancelDraft()
    }
    Connections {
        target: page.actions
        function onReplyDone(sent: bool) { view.replyDone(sent) }
        function onComposing(prefill: string) { newTicket.start(prefill) }
        function onDraftDone() { newTicket.close() }
    }
}
