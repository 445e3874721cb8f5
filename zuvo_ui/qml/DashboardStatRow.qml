pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The four statistics in one row of equal cards; only the wallet card has an action.
Row {
    id: root

    // The four figures as shown.
    property string activeCourses
    property string hoursLearned
    property string certificates
    property string walletBalance
    property bool walletAction: true

    signal openWallet()

    readonly property real _cardWidth: (width - 3 * spacing) / 4
    readonly property real _rowHeight: Math.max(active.implicitHeight, hours.implicitHeight,
                                                certificates.implicitHeight,
                                                wallet.implicitHeight)

    spacing: 18
    height: _rowHeight

    StatCard {
        id: active
        width: root._cardWidth
        height: root._rowHeight
        icon: "menu_book"
        value: root.activeCourses
        label: "دورهٔ فعال"
        foreground: ZuvoTheme.colors.info
        tileColor: ZuvoTheme.colors.infoBg
    }
    StatCard {
        id: hours
        width: root._cardWidth
        height: root._rowHeight
        icon: "schedule"
        value: root.hoursLearned
        label: "ساعت یادگیری"
        foreground: ZuvoTheme.colors.primaryDeep
        tileColor: ZuvoTheme.colors.primarySoft
    }
    StatCard {
        id: certificates
        width: root._cardWidth
        height: root._rowHeight
        icon: "workspace_premium"
        value: root.certificates
        label: "گواهی صادرشده"
        foreground: ZuvoTheme.neutral.success
        tileColor: ZuvoTheme.neutral.successBg
    }
    StatCard {
        id: wallet
        objectName: "walletStat"
        width: root._cardWidth
        height: root._rowHeight
        icon: "account_balance_wallet"
        value: root.walletBalance
        label: "موجودی کیف پول"
        foreground: ZuvoTheme.neutral.violet
        tileColor: ZuvoTheme.neutral.violetBg
        hasAction: root.walletAction
        onActivated: root.openWallet()
    }
}
