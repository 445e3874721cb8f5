pragma ComponentBehavior: Bound
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// How many parts match and where, the sort pills and, in the drawer layout, the filters
// button with the number of active filters.
ZuvoCard {
    id: root
    property PartsPage model
    property bool drawer: false
    signal openFilters()

    padding: 0
    radius: 14
    implicitHeight: Math.max(count.implicitHeight, pills.height, filters.height) + 24

    Item {
        x: 16
        y: 12
        width: root.width - 32
        height: root.height - 24

        Row {
            id: count
            anchors.left: parent.left
            anchors.right: end.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ZuvoLabel {
                id: totalText
                objectName: "partsTotal"
                text: Fa.number(root.model.total)
                style: ZuvoTheme.text.bodyMedium.withSize(13).withWeight(Font.Bold)
                       .withColor(ZuvoTheme.colors.ink)
            }
            ZuvoLabel {
                objectName: "partsScope"
                width: Math.min(implicitWidth, count.width - totalText.width - 4)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: root.model.scopeText
                style: ZuvoTheme.text.bodyMedium.withSize(13).withColor(ZuvoTheme.colors.ink)
            }
        }

        Row {
            id: end
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            CountBadge {
                id: filters
                visible: root.drawer
                count: root.model.activeFilterCount
                semanticLabel: root.model.filtersLabel
                anchors.verticalCenter: parent.verticalCenter
                ZuvoButton {
                    objectName: "openFilters"
                    label: "فیلترها"
                    icon: "tune"
                    variant: ZuvoButton.Outlined
                    size: ZuvoButton.Compact
                    onClicked: root.openFilters()
                }
            }
            Flow {
                id: pills
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: root.model.sorts
                    ShellTappable {
                        id: pill
                        required property string key
                        // The sort's label.
                        required property string value
                        readonly property bool selected: root.model.sortKey === key
                        objectName: "sort:" + key
                        radius: 9
                        minSize: 44
                        semanticLabel: value
                        Accessible.selected: selected
                        onTapped: root.model.setSort(key)
                        Rectangle {
                            implicitWidth: pillText.implicitWidth + 26
                            implicitHeight: pillText.implicitHeight + 14
                            radius: 9
                            color: pill.selected ? ZuvoTheme.colors.navy
                                                 : pill.hovered ? ZuvoTheme.colors.infoBg : ZuvoTheme.neutral.pillBg
                            Behavior on color {
                                ColorAnimation {
                                    duration: ZuvoMotion.respecting(150)
                                    easing.type: Easing.BezierSpline
                                    easing.bezierCurve: [0.2, 0.7, 0.3, 1.0, 1, 1]
                                }
                            }
                            ZuvoLabel {
                                id: pillText
                                anchors.centerIn: parent
                                text: pill.value
                                style: ZuvoTheme.text.labelMedium.withSize(12)
                                       .withWeight(pill.selected ? Font.Bold : Font.Medium)
                                       .withColor(pill.selected ? ZuvoTheme.neutral.inverseInk : ZuvoTheme.colors.ink)
                            }
                        }
                    }
                }
            }
        }
    }
}
