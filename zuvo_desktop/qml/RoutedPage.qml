pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Desktop

// A routed page: the page component of its entry, made once, drawn through the transition.
Item {
    id: page

    required property RouteEntry entry
    property alias inProgress: motion.inProgress
    property alias outProgress: motion.outProgress
    readonly property Item content: loader.item as Item

    objectName: "page:" + entry.pageKey
    opacity: motion.opacity

    ViewTransition {
        id: motion
    }

    Loader {
        id: loader
        width: page.width
        height: page.height
        y: motion.offset
    }

    Component.onCompleted: {
        entry.attach();
        loader.setSource(entry.page, entry.routed ? {actions: entry.actions} : {entry: entry});
    }
    Component.onDestruction: {
        if (entry)
            entry.detach();
    }
}
