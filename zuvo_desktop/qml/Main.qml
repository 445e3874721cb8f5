pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// The root window: prepared hidden, shown by the host once its bounds are in place. Around
// the routed pages, once for the whole window: reduced-motion host → version gate → shortcuts.
Window {
    id: window

    // Set at start-up once the state container exists.
    property DesktopApp app: null
    readonly property Item fullscreenLayer: fullscreenLayer

    visible: false
    color: ZuvoTheme.neutral.page

    // Tab and the other keyboard moves never leave the focus below the fold.
    WindowFocusInView {}

    Item {
        id: reducedMotionHost
        objectName: "reducedMotionHost"
        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        VersionGate {
            id: versionGateSlot
            objectName: "versionGateSlot"
            anchors.fill: parent
            gate: window.app !== null ? window.app.versionGate : null

            content: Item {
                id: shortcutSlot
                objectName: "shortcutSlot"

                DesktopShortcuts {
                    objectName: "shortcuts"
                    router: window.app !== null ? window.app.router : null
                    active: window.app !== null && window.app.routable
                    onSearchRequested: window.app.openGlobalSearch()
                }

                BoundLoader {
                    objectName: "rootOutlet"
                    anchors.fill: parent
                    fill: true
                    active: window.app !== null && window.app.routable
                    sourceComponent: RouterOutlet {
                        navigator: window.app !== null ? window.app.router.root : null
                    }
                }
            }
        }

        // Fullscreen content (the lesson player's stage) over the whole window, the snack bar
        // included: that waits below until the stage goes back. Menus, tooltips and popovers
        // are drawn in the window's overlay, above it.
        Item {
            id: fullscreenLayer
            objectName: "fullscreenLayer"
            anchors.fill: parent
            z: 1001
            visible: children.length > 0
        }

        // The overlays and the snack bar are made while they show; the overlays load from
        // their files then, so their types are not even compiled at start.
        Loader {
            active: window.app !== null && window.app.overlays.notifications !== null
            source: "NotificationsPopoverScreen.qml"
            onLoaded: {
                item.objectName = "notificationsPopover";
                item.overlays = window.app.overlays;
            }
        }

        Loader {
            active: window.app !== null && window.app.overlays.search !== null
            source: "SearchOverlayScreen.qml"
            onLoaded: {
                item.objectName = "searchOverlay";
                item.overlays = window.app.overlays;
            }
        }

        BoundLoader {
            anchors.fill: parent
            fill: true
            z: 1000
            visible: !fullscreenLayer.visible
            active: ZuvoSnack.showing
            sourceComponent: Item {
                ZuvoSnackHost {
                    objectName: "snackHost"
                }
            }
        }
    }
}
