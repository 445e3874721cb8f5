pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// The ticket list (310 px) beside the selected ticket's thread; both panes at most 640 high.
Item {
    id: root

    signal openTicket(string number)
    signal filterChosen(int filter)
    signal queryEdited(string text)
    signal refresh()
    signal loadMore()
    signal compose()
    signal retryThread()
    signal reply(string text)
    signal closeTicket()
    signal reopenTicket()
    signal pick()
    signal removeStaged(int index)

    property ticketListSummary list
    property RowList tickets
    property ticketThreadSummary thread
    property RowList messages
    property RowList staged

    function replyDone(sent: bool) { threadPane.replyDone(sent) }

    Item {
        objectName: "support-panes"
        width: parent.width
        height: Math.min(parent.height, 640)

        SupportPane {
            id: listPane
            objectName: "listPane"
            anchors.left: parent.left
            width: 310
            height: parent.height

            Column {
                id: header
                objectName: "listHeader"
                width: parent.width
                topPadding: 16
                bottomPadding: 12
                spacing: 10

                Item {
                    x: 16
                    width: parent.width - 32
                    height: Math.max(title.implicitHeight, newTicket.implicitHeight)
                    ZuvoLabel {
                        id: title
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "تیکت‌ها"
                        style: ZuvoTheme.text.titleMedium.withWeight(Font.Bold)
                    }
                    // Reading order, and so Tab order: the refresh, then the new ticket.
                    ZuvoIconButton {
                        objectName: "refreshTickets"
                        anchors.right: newTicket.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "refresh"
                        tooltip: "بازخوانی"
                        onClicked: root.refresh()
                    }
                    ZuvoButton {
                        id: newTicket
                        objectName: "newTicket"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: "تیکت جدید"
                        icon: "add"
                        size: ZuvoButton.Compact
                        onClicked: root.compose()
                    }
                }
                ZuvoLabel {
                    objectName: "loadAllHint"
                    visible: !root.list.canFilter && !root.list.loading
                    x: 16
                    width: parent.width - 32
                    wrapMode: Text.Wrap
                    text: "برای فیلتر و جست‌وجو، ابتدا همهٔ تیکت‌ها را بارگذاری کنید."
                    style: ZuvoTheme.text.bodySmall.withSize(11.5).withColor(ZuvoTheme.neutral.muted)
                }
                ZuvoChipRow {
                    objectName: "ticketFilter"
                    visible: root.list.canFilter && !root.list.loading
                    x: 16
                    width: parent.width - 32
                    labels: ["همه", "باز", "بسته"]
                    selectedIndex: root.list.filter
                    onSelected: (index) => root.filterChosen(index)
                }
                // The box keeps its own text while shown and starts from the query.
                Repeater {
                    model: root.list.canFilter && !root.list.loading ? 1 : 0
                    ZuvoSearchField {
                        id: search
                        objectName: "ticketSearch"
                        x: 16
                        width: header.width - 32
                        hint: "جست‌وجو در تیکت‌ها…"
                        semanticName: hint
                        clearable: text !== ""
                        Component.onCompleted: text = root.list.query
                        onEdited: (t) => { search.text = t; root.queryEdited(t) }
                        onCleared: { search.text = ""; root.queryEdited("") }
                    }
                }
            }
            Rectangle {
                id: headerLine
                y: header.height
                width: parent.width
                height: 1
                color: ZuvoTheme.neutral.divider
            }

            Item {
                id: body
                y: header.height + 1
                width: parent.width
                // Clear of the pane's rounded bottom corners.
                height: parent.height - y - 12

                Column {
                    objectName: "listSkeleton"
                    visible: root.list.loading
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    Repeater {
                        model: 3
                        Shimmer {
                            width: parent.width
                            height: 52
                            radius: 10
                        }
                    }
                }
                Repeater {
                    model: root.list.failed ? 1 : 0
                    FailureView {
                        x: 16
                        width: body.width - 32
                        anchors.verticalCenter: body.verticalCenter
                        failure: root.list.failure
                        retry: true
                        compact: true
                        onRetried: root.refresh()
                    }
                }
                EmptyState {
                    objectName: "noTickets"
                    visible: root.list.empty
                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    compact: true
                    icon: "support_agent"
                    title: "تیکتی ثبت نکرده‌اید\nاگر مشکلی دارید، از دکمهٔ بالا تیکت جدید ثبت کنید."
                }
                EmptyState {
                    objectName: "noMatch"
                    visible: root.list.noMatch
                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    compact: true
                    icon: "search_off"
                    title: "تیکتی با این مشخصات پیدا نشد"
                }
                // A Flickable over a Column, not a ListView: the count row that ends the list
                // cannot be a ListView footer in a bound file on Qt 6.4.
                Flickable {
                    id: ticketList
                    objectName: "ticketList"
                    visible: !root.list.loading && root.tickets !== null && root.tickets.count > 0
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: width
                    contentHeight: ticketColumn.implicitHeight
                    ScrollBar.vertical: ShellScrollBar {}

                    function positionViewAtEnd() {
                        contentY = Math.max(0, contentHeight - height)
                    }

                    Column {
                        id: ticketColumn
                        width: ticketList.width
                        Repeater {
                            model: root.tickets
                            Column {
                                id: ticketRow
                                required property string number
                                required property string subject
                                required property string statusLabel
                                required property zuvoStatusStyle statusStyle
                                required property color edge
                                required property string when
                                required property bool selected
                                width: ticketList.width
                                SupportTicketRow {
                                    width: ticketRow.width
                                    number: ticketRow.number
                                    subject: ticketRow.subject
                                    statusLabel: ticketRow.statusLabel
                                    statusStyle: ticketRow.statusStyle
                                    edge: ticketRow.edge
                                    when: ticketRow.when
                                    selected: ticketRow.selected
                                    onOpened: (number) => root.openTicket(number)
                                }
                                Rectangle {
                                    width: ticketRow.width
                                    height: 1
                                    color: ZuvoTheme.neutral.paneHeader
                                }
                            }
                        }
                        Item {
                            width: ticketList.width
                            visible: root.list.hasMore
                            height: visible ? more.implicitHeight + 16 : 0
                            ZuvoButton {
                                id: more
                                objectName: "moreTickets"
                                anchors.centerIn: parent
                                label: root.list.moreLabel
                                variant: ZuvoButton.Text
                                size: ZuvoButton.Compact
                                onClicked: root.loadMore()
                            }
                        }
                    }
                }
            }
        }

        SupportPane {
            objectName: "threadPane"
            anchors.left: listPane.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            height: parent.height

            TicketThreadPane {
                id: threadPane
                anchors.fill: parent
                thread: root.thread
                messages: root.messages
                staged: root.staged
                onRetry: root.retryThread()
                onReply: (text) => root.reply(text)
                onCloseTicket: root.closeTicket()
                onReopenTicket: root.reopenTicket()
                onPick: root.pick()
                onRemoveStaged: (index) => root.removeStaged(index)
            }
        }
    }
}
