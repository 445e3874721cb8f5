pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Wallet

// The statement's filter bar: date range, kinds, direction, clear-all and the export, with
// the number of matching movements under it. It keeps no state; every change is a signal.
Column {
    id: root

    signal rangeRequested()
    signal rangeCleared()
    signal kindToggled(string kind)
    signal directionPicked(string direction)
    signal filtersCleared()
    signal exportRequested()

    property statementFilterBar filters
    // KindChoice rows.
    property RowList kinds
    readonly property int kindCount: kinds ? kinds.count : 0

    spacing: 10

    Flow {
        id: bar
        width: parent.width
        spacing: 10

        Row {
            spacing: 4
            FilterControl {
                objectName: "rangeChip"
                active: root.filters.rangeSet
                icon: "calendar_month"
                label: root.filters.rangeText
                tooltip: label
                onTapped: root.rangeRequested()
            }
            ZuvoIconButton {
                objectName: "rangeClear"
                visible: root.filters.rangeSet
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
                size: 32
                tooltip: "حذف بازهٔ زمانی"
                onClicked: root.rangeCleared()
            }
        }

        FilterControl {
            id: kindChip
            objectName: "kindChip"
            visible: root.kindCount > 0
            active: root.filters.kindsActive
            icon: "filter_list"
            label: root.filters.kindText
            tooltip: "نوع تراکنش"
            trailingIcon: "expand_more"
            onTapped: kindMenu.visible ? kindMenu.close() : kindMenu.open()

            Popup {
                id: kindMenu
                objectName: "kindMenu"
                // Under the chip, from its start edge (the right).
                x: kindChip.width - width
                y: kindChip.height + 6
                padding: 6
                // Escape reaches only a popup that has the focus.
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                background: ZuvoCard {
                    padding: 0
                    radius: 12
                    raised: true
                    // The keys stay on the items; Escape gives the focus back to the chip.
                    ZuvoFocusTrap {
                        onEscaped: kindMenu.close()
                    }
                }
                // The overlay is outside the mirrored root: the menu mirrors itself. The
                // popup sizes itself to this one child.
                Column {
                    width: 200
                    LayoutMirroring.enabled: true
                    LayoutMirroring.childrenInherit: true
                    Repeater {
                        // A toggle changes its item in place: the focus stays on it.
                        model: root.kinds
                        ShellTappable {
                            id: item
                            required property string kind
                            required property string label
                            required property bool selected
                            objectName: "kind-" + kind
                            width: 200
                            height: 40
                            radius: 8
                            semanticLabel: label
                            onTapped: root.kindToggled(item.kind)
                            Rectangle {
                                implicitWidth: 200
                                implicitHeight: 40
                                radius: 8
                                color: item.hovered ? ZuvoTheme.colors.infoBg : "transparent"
                                Row {
                                    anchors.fill: parent
                                    anchors.leftMargin: 10
                                    anchors.rightMargin: 10
                                    spacing: 10
                                    ZuvoIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: item.selected ? "check_box"
                                                                      : "check_box_outline_blank"
                                        size: 20
                                        color: item.selected ? ZuvoTheme.colors.primaryDeep
                                                                       : ZuvoTheme.neutral.filterHint
                                    }
                                    ZuvoLabel {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: item.label
                                        style: ZuvoTheme.text.bodyMedium
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "directionSegment"
            visible: root.filters.hasDirections
            width: segments.width + 8
            height: 44
            radius: 11
            color: ZuvoTheme.colors.infoBg
            border.color: ZuvoTheme.neutral.fieldBorder
            Row {
                id: segments
                anchors.centerIn: parent
                spacing: 2
                Repeater {
                    model: root.filters.hasDirections ? [root.filters.allLabel, root.filters.inLabel, root.filters.outLabel] : []
                    ShellTappable {
                        id: segment
                        required property int index
                        required property string modelData
                        readonly property string code: ["", "in", "out"][index]
                        readonly property bool selected: root.filters.direction === code
                        objectName: "direction-" + (code || "all")
                        width: segmentLabel.implicitWidth + 28
                        height: 36
                        radius: 8
                        semanticLabel: modelData
                        onTapped: root.directionPicked(code)
                        Rectangle {
                            implicitWidth: segment.width
                            implicitHeight: segment.height
                            radius: 8
                            color: segment.selected ? ZuvoTheme.neutral.surface
                                                    : segment.hovered ? ZuvoTheme.neutral.segmentHover : "transparent"
                            Behavior on color {
                                ColorAnimation {
                                    duration: ZuvoMotion.respecting(150)
                                    easing.type: Easing.BezierSpline
                                    easing.bezierCurve: ZuvoMotion.standard
                                }
                            }
                            ZuvoLabel {
                                id: segmentLabel
                                anchors.centerIn: parent
                                text: segment.modelData
                                style: segment.selected
                                       ? ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                                             .withColor(ZuvoTheme.colors.ink)
                                       : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                            }
                        }
                    }
                }
            }
        }

        FilterControl {
            objectName: "clearFilters"
            visible: root.filters.active > 0
            icon: "filter_alt_off"
            label: root.filters.clearText
            tooltip: label
            onTapped: root.filtersCleared()
        }

        ZuvoButton {
            objectName: "exportButton"
            label: "دریافت گزارش (CSV)"
            variant: ZuvoButton.Outlined
            icon: "download"
            busy: root.filters.exporting
            enabled: root.filters.exportAllowed
            onClicked: if (!busy) root.exportRequested()
        }
    }

    ZuvoLabel {
        objectName: "filterStatus"
        width: parent.width
        text: root.filters.status
        style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
    }
}
