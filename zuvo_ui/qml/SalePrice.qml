pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// A price in toman; a higher full price stands struck through above it.
Item {
    id: root
    property real price: 0
    // Negative: none.
    property real fullPrice: -1
    property zuvoTextStyle style: ZuvoTheme.text.titleSmall.withSize(13)

    readonly property bool discounted: fullPrice >= 0 && price >= 0 && price < fullPrice

    implicitWidth: Math.max(discounted ? full.implicitWidth : 0, current.implicitWidth)
    implicitHeight: (discounted ? full.implicitHeight : 0) + current.implicitHeight

    ZuvoLabel {
        id: full
        objectName: "fullPrice"
        anchors.left: parent.left
        width: Math.min(implicitWidth, root.width)
        visible: root.discounted
        text: root.discounted ? Fa.toman(root.fullPrice, true) : ""
        style: ZuvoTheme.text.labelSmall.withWeight(400).withColor(ZuvoTheme.neutral.faint)
        elide: Text.ElideRight
        maximumLineCount: 1

        Rectangle {
            objectName: "strike"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: (full.topPadding + full.bottomPadding) / 2
            width: Math.min(full.contentWidth, full.width)
            height: 1
            color: ZuvoTheme.neutral.faint
        }
    }
    ZuvoLabel {
        id: current
        objectName: "price"
        anchors.left: parent.left
        y: root.discounted ? full.implicitHeight : 0
        width: Math.min(implicitWidth, root.width)
        text: Fa.toman(root.price, true)
        style: root.style.withColor(ZuvoTheme.colors.primaryDeep)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
