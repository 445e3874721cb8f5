pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// The wallet: the balance card, the statement's filters, table and pager; a
// skeleton while loading, the sign-in prompt or the failure in place of the page.
Item {
    id: root

    signal signIn()
    signal retry()
    signal topUp()
    signal withdraw()
    signal rangeRequested()
    signal rangeCleared()
    signal kindToggled(string kind)
    signal directionPicked(string direction)
    signal filtersCleared()
    signal pageRequested(int page)
    signal exportRequested()

    property walletStatus status
    property walletBalanceFace balance
    property statementFilterBar filters
    property statementPagerFace pager
    // The kind menu's choices and the statement page's movements (TransactionRow rows).
    property RowList kinds
    property RowList rows
    readonly property bool loading: status.loading
    readonly property bool single: !loading && (status.signedOut || status.failed)

    Column {
        objectName: "walletSkeleton"
        visible: root.loading
        width: parent.width
        spacing: 0
        Shimmer { width: parent.width; height: 150; radius: 20 }
        Item { width: 1; height: 18 }
        Shimmer { anchors.left: parent.left; width: 120; height: 14; radius: 6 }
        Item { width: 1; height: 12 }
        Shimmer { anchors.left: parent.left; width: Math.min(420, parent.width); height: 40; radius: 11 }
        Item { width: 1; height: 14 }
        Shimmer { width: parent.width; height: 280; radius: 18 }
    }

    Flickable {
        id: scroller
        objectName: "walletScroll"
        visible: !root.loading
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar { id: bar }

        Item {
            id: body
            x: bar.contentStart
            width: scroller.width - bar.lane
            height: root.single ? Math.max(scroller.height, message.height) : walletPage.height

            Item {
                id: message
                visible: root.single
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(520, parent.width)
                height: root.status.signedOut ? signedOut.implicitHeight : failure.implicitHeight
                EmptyState {
                    id: signedOut
                    objectName: "walletSignedOut"
                    visible: root.status.signedOut
                    width: parent.width
                    icon: "account_balance_wallet"
                    title: "برای دیدن کیف پول خود وارد شوید. موجودی و تراکنش‌ها به حساب شما گره خورده‌اند."
                    actionLabel: "ورود به حساب"
                    onActionTriggered: root.signIn()
                }
                FailureView {
                    id: failure
                    visible: root.status.failed
                    width: parent.width
                    failure: root.status.failure
                    retry: true
                    onRetried: root.retry()
                }
            }

            Column {
                id: walletPage
                objectName: "walletPage"
                visible: !root.single
                // The scroll bar runs along the end edge (the left).
                x: 14
                width: parent.width - 14
                spacing: 0

                WalletBalanceCard {
                    width: parent.width
                    balance: root.balance
                    onTopUp: root.topUp()
                    onWithdraw: root.withdraw()
                }
                Item { width: 1; height: 18 }
                SectionHeader {
                    width: parent.width
                    title: "تراکنش‌ها"
                }
                StatementFilters {
                    width: parent.width
                    filters: root.filters
                    kinds: root.kinds
                    onRangeRequested: root.rangeRequested()
                    onRangeCleared: root.rangeCleared()
                    onKindToggled: (kind) => root.kindToggled(kind)
                    onDirectionPicked: (direction) => root.directionPicked(direction)
                    onFiltersCleared: root.filtersCleared()
                    onExportRequested: root.exportRequested()
                }
                Item { width: 1; height: 14 }
                Item {
                    visible: root.status.empty
                    width: parent.width
                    height: emptyStatement.implicitHeight
                    EmptyState {
                        id: emptyStatement
                        objectName: "statementEmpty"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(520, parent.width)
                        icon: "swap_vert"
                        title: root.status.emptyText
                        actionLabel: root.status.emptyAction
                        onActionTriggered: root.filtersCleared()
                    }
                }
                TransactionTable {
                    visible: !root.status.empty
                    width: parent.width
                    rows: root.rows
                }
                Item { visible: !root.status.empty; width: 1; height: 14 }
                StatementPager {
                    visible: !root.status.empty && root.pager.shown
                    width: parent.width
                    pager: root.pager
                    onPageRequested: (page) => root.pageRequested(page)
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
