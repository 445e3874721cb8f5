pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// "صفحهٔ ۱ از ۳" between the previous and next page buttons; both rest while a page loads.
Item {
    id: root

    signal pageRequested(int page)

    property statementPagerFace pager

    implicitHeight: pager.shown ? row.height : 0

    Row {
        id: row
        visible: root.pager.shown
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        ZuvoIconButton {
            objectName: "pagerPrevious"
            icon: "chevron_right"
            tooltip: "صفحهٔ قبل"
            actionable: root.pager.canPrevious
            onClicked: if (actionable) root.pageRequested(root.pager.page - 1)
        }
        ZuvoLabel {
            objectName: "pagerText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.pager.text
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink)
        }
        ZuvoIconButton {
            objectName: "pagerNext"
            icon: "chevron_left"
            tooltip: "صفحهٔ بعد"
            actionable: root.pager.canNext
            onClicked: if (actionable) root.pageRequested(root.pager.page + 1)
        }
    }
}
