pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The parts page: the filter column beside the results from 1100 px, a filter drawer below.
Item {
    id: root
    property PartsPage model

    readonly property int breakpoint: ZuvoShellBreakpoint.of(Window.width)
    readonly property bool drawer: breakpoint === ZuvoShellBreakpoint.Rail
    readonly property int columns: breakpoint <= ZuvoShellBreakpoint.Compact ? 3 : 4
    property bool drawerOpen: false
    onDrawerChanged: drawerOpen = false

    // Nothing is drawn until the page has its model (a Repeater: this bound file's components
    // do not load through a Loader's sourceComponent).
    Repeater {
        model: root.model ? 1 : 0
        Item {
            anchors.fill: parent
            Item {
                id: body
                anchors.fill: parent
                anchors.topMargin: 20

                Flickable {
                    id: facetScroll
                    objectName: "facetColumn"
                    visible: !root.drawer
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 262
                    contentWidth: width
                    contentHeight: wideFacets.height + 16
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ShellScrollBar {}
                    Column {
                        id: wideFacets
                        width: facetScroll.width
                        Repeater {
                            model: !root.drawer && root.model !== null ? 1 : 0
                            FacetColumn {
                                width: facetScroll.width
                                model: root.model
                            }
                        }
                    }
                }

                PartsResults {
                    objectName: "partsResults"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    width: root.drawer ? parent.width : parent.width - 262 - 22
                    model: root.model
                    columns: root.columns
                    drawer: root.drawer
                    onOpenFilters: root.drawerOpen = true
                }
            }

            // The drawer: a barrier over the page and the filter column on the start side.
            Rectangle {
                objectName: "drawerBarrier"
                visible: root.drawer && root.drawerOpen
                anchors.fill: parent
                color: ZuvoTheme.neutral.blackVeil32
                Accessible.role: Accessible.Button
                Accessible.name: "بستن فیلترها"
                TapHandler {
                    onTapped: root.drawerOpen = false
                }
            }
            Rectangle {
                id: panel
                objectName: "drawerPanel"
                visible: root.drawer && root.drawerOpen
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 284
                color: ZuvoTheme.neutral.page
                ZuvoShadow {
                    anchors.fill: parent
                    shadow: ZuvoTheme.shadows.panel
                    z: -1
                }
                ZuvoIconButton {
                    id: close
                    objectName: "closeFilters"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    icon: "close"
                    tooltip: "بستن فیلترها"
                    size: 36
                    onClicked: root.drawerOpen = false
                }
                // While open the keys stay in the panel; Escape closes it and gives the focus
                // back to the filters button.
                ZuvoFocusTrap {
                    initialFocus: close
                    onEscaped: root.drawerOpen = false
                }
                Flickable {
                    anchors.top: close.bottom
                    anchors.topMargin: 8
                    anchors.bottom: parent.bottom
                    x: 12
                    width: parent.width - 24
                    contentWidth: width
                    contentHeight: drawerFacets.height + 16
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: drawerFacets
                        width: parent.width
                        Repeater {
                            model: panel.visible ? 1 : 0
                            FacetColumn {
                                width: drawerFacets.width
                                model: root.model
                            }
                        }
                    }
                }
            }
        }
    }
}
