pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// One lesson's offline copy and its action: download (or resume), the running share, or
// remove the stored copy. Busy faces and the progress face have no action.
Item {
    id: root

    signal download()
    signal remove()

    property lessonDownloadFace downloadFace
    readonly property string face: downloadFace.face
    readonly property string label: downloadFace.label
    readonly property bool actionable: downloadFace.actionable
    readonly property color tone: face === "progress" ? ZuvoTheme.neutral.muted
                                : face === "retry" ? ZuvoTheme.neutral.danger
                                : face === "stored" ? ZuvoTheme.neutral.success
                                : ZuvoTheme.colors.ink

    implicitWidth: 264
    implicitHeight: pressable.implicitHeight

    Pressable {
        id: pressable
        objectName: "downloadPressable"
        width: parent.width
        enabled: root.actionable
        radius: 12
        semanticLabel: root.label
        excludeSemantics: true
        onActivated: root.face === "stored" ? root.remove() : root.download()

        ZuvoFill {
            objectName: "downloadBox"
            width: parent.width
            implicitHeight: body.implicitHeight + 22
            color: ZuvoTheme.neutral.surface
            borderColor: ZuvoTheme.neutral.hairline
            borderWidth: 1
            radius: 12

            Column {
                id: body
                x: 12
                y: 11
                width: parent.width - 24
                spacing: 8

                Row {
                    width: parent.width
                    spacing: 8

                    ZuvoIcon {
                        objectName: "downloadIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.face === "progress" ? "downloading"
                            : root.face === "retry" ? "refresh"
                            : root.face === "stored" ? "check_circle_outline"
                            : "lock_outline"
                        size: 18
                        color: root.tone
                    }
                    ZuvoLabel {
                        objectName: "downloadLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 26
                        text: root.label
                        style: ZuvoTheme.text.labelLarge.withWeight(700).withColor(root.tone)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                ZuvoProgressBar {
                    objectName: "downloadProgress"
                    visible: root.face === "progress"
                    width: parent.width
                    height: 6
                    value: root.downloadFace.progress
                    semanticLabel: root.label
                }
            }
        }
    }
}
