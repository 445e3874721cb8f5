pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// Between the reduced-motion host and the shortcut layer: the banner of a newer build above
// `content`, or only the update screen while an update is required (the content is not made
// then, so no shortcut or page is reachable).
Item {
    id: root

    property DesktopVersionGate gate: null
    property Component content

    readonly property bool updateRequired: gate !== null && gate.updateRequired
    // "بستن" on the banner holds until a required update takes its place.
    property bool bannerDismissed: false

    onUpdateRequiredChanged: if (updateRequired) bannerDismissed = false

    // The banner is made only while it shows, from its file, so its types load only then.
    Loader {
        id: banner
        objectName: "bannerSlot"
        width: parent.width
        height: item ? (item as Item).height : 0
        active: !root.updateRequired && !root.bannerDismissed && root.gate !== null
                && root.gate.updateAvailable
        source: "UpdateBanner.qml"
        onLoaded: {
            item.objectName = "updateBanner";
            item.hasLink = Qt.binding(() => root.gate !== null && root.gate.hasLink);
            item.update.connect(() => root.gate.openUpdate());
            item.dismissed.connect(() => root.bannerDismissed = true);
        }
    }
    BoundLoader {
        objectName: "gatedContent"
        anchors.top: banner.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        fill: true
        active: !root.updateRequired
        sourceComponent: root.content
    }
    BoundLoader {
        objectName: "updateRequiredSlot"
        anchors.fill: parent
        fill: true
        active: root.updateRequired
        sourceComponent: UpdateRequiredScreen {
            objectName: "updateRequired"
            notes: root.gate !== null ? root.gate.notes : ""
            hasLink: root.gate !== null && root.gate.hasLink
            onDownload: root.gate.openUpdate()
        }
    }
}
