pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQml
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Player

// The controls along the bottom of the stage: the scrub bar over play or pause, previous
// lesson, the time, the speed and quality menus and fullscreen. Playback moves only when a
// scrub is released.
Item {
    id: root

    property real positionSeconds: 0
    property real durationSeconds: 0
    property real bufferedSeconds: 0
    property real rate: 1
    // The reported video height; 0 while unknown.
    property int quality: 0
    // The rendition heights the page hands over.
    property list<int> renditions
    property bool playing: false
    property bool fullscreen: false
    property bool hasPrevious: false

    signal play()
    signal pause()
    signal previousLesson()
    signal seek(real seconds)
    signal setSpeed(real speed)
    // 0: automatic.
    signal setMaxHeight(int height)
    signal toggleFullscreen()
    signal menuOpenChanged(bool open)

    readonly property list<real> speeds: [0.75, 1.0, 1.25, 1.5, 1.75, 2.0]
    property int openMenus: 0
    // The position being scrubbed, in seconds; -1 when none.
    property real scrubSeconds: -1
    readonly property real shownSeconds: scrubSeconds >= 0 ? scrubSeconds : positionSeconds
    readonly property real fraction: {
        const total = Math.floor(durationSeconds * 1000)
        if (total < 1)
            return 0
        return Math.min(1, Math.max(0, Math.floor(shownSeconds * 1000) / total))
    }
    readonly property color foreground: ZuvoTheme.neutral.onVideo

    function scrubTo(f) {
        if (durationSeconds > 0)
            scrubSeconds = durationSeconds * Math.min(1, Math.max(0, f))
    }
    function commit() {
        if (scrubSeconds >= 0)
            root.seek(scrubSeconds)
        scrubSeconds = -1
    }
    function menuChanged(open) {
        const before = openMenus > 0
        openMenus = Math.max(0, openMenus + (open ? 1 : -1))
        const after = openMenus > 0
        if (before !== after)
            root.menuOpenChanged(after)
    }

    implicitHeight: column.implicitHeight + 14

    ZuvoFill {
        anchors.fill: parent
        gradient: ZuvoTheme.gradients.playerOverlay
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 6
        spacing: 0

        Item {
            id: scrubBar
            objectName: "scrubBar"
            width: parent.width
            height: 22
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            ScrubTrack {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                positionSeconds: root.shownSeconds
                durationSeconds: root.durationSeconds
                bufferedSeconds: root.bufferedSeconds
            }
            ZuvoSurface {
                objectName: "scrubThumb"
                width: 14
                height: 14
                radius: 7
                color: ZuvoTheme.neutral.surface
                shadow: ZuvoTheme.shadows.mediaDisc
                x: root.fraction * (scrubBar.width - width)
                anchors.verticalCenter: parent.verticalCenter
            }
            MouseArea {
                objectName: "scrubArea"
                anchors.fill: parent
                Accessible.ignored: true
                onPressed: mouse => { if (width > 0) root.scrubTo(mouse.x / width) }
                onPositionChanged: mouse => {
                    if (pressed && width > 0)
                        root.scrubTo(mouse.x / width)
                }
                onReleased: root.commit()
                onCanceled: root.commit()
            }
        }

        Row {
            id: row
            width: parent.width
            height: 44
            spacing: 4

            ControlButton {
                objectName: "playButton"
                icon: root.playing ? "pause" : "play_arrow"
                label: root.playing ? "مکث" : "پخش"
                onTapped: root.playing ? root.pause() : root.play()
            }
            ControlButton {
                objectName: "previousButton"
                icon: "skip_previous"
                label: "درس قبلی"
                active: root.hasPrevious
                onTapped: root.previousLesson()
            }
            Item {
                id: readoutBox
                width: (row.width - 3 * 44 - 4 * row.spacing) / 2
                height: parent.height
                // At the start edge, shrunk to fit.
                Item {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: readout.implicitWidth * readout.scale
                    height: readout.implicitHeight
                    PersianLtrText {
                        id: readout
                        objectName: "readout"
                        text: PlayerCopy.elapsed(root.shownSeconds, root.durationSeconds)
                        style: ZuvoTheme.text.labelMedium.withWeight(500)
                        color: root.foreground
                        scale: Math.min(1, readoutBox.width / Math.max(1, implicitWidth))
                        transformOrigin: Item.TopLeft
                    }
                }
            }
            Item {
                id: menus
                width: readoutBox.width
                height: parent.height
                // At the end edge, shrunk to fit.
                Item {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: chips.implicitWidth * chips.scale
                    height: chips.implicitHeight
                    Row {
                        id: chips
                        spacing: 6
                        scale: Math.min(1, menus.width / Math.max(1, implicitWidth))
                        transformOrigin: Item.TopLeft

                        MenuChip {
                            objectName: "speedMenu"
                            face: PlayerCopy.speedOption(root.rate)
                            title: "سرعت پخش"
                            labels: {
                                const out = [];
                                for (const s of root.speeds)
                                    out.push(Fa.decimal(s) + "×");
                                return out;
                            }
                            values: root.speeds
                            current: root.rate
                            onChosen: value => root.setSpeed(value)
                            onOpenChanged: open => root.menuChanged(open)
                        }
                        MenuChip {
                            objectName: "qualityMenu"
                            face: root.quality > 0 ? PlayerCopy.qualityOption(root.quality) : "خودکار"
                            title: "کیفیت تصویر"
                            labels: {
                                const out = ["خودکار"];
                                for (const h of root.renditions)
                                    out.push(Fa.digits(h) + "p");
                                return out;
                            }
                            values: {
                                const out = [0];
                                for (const h of root.renditions)
                                    out.push(h);
                                return out;
                            }
                            // 0 stands for automatic.
                            current: Math.max(0, root.quality)
                            onChosen: value => root.setMaxHeight(value)
                            onOpenChanged: open => root.menuChanged(open)
                        }
                    }
                }
            }
            ControlButton {
                objectName: "fullscreenButton"
                icon: root.fullscreen ? "fullscreen_exit" : "fullscreen"
                label: root.fullscreen ? "خروج از تمام\u200Cصفحه" : "تمام\u200Cصفحه"
                onTapped: root.toggleFullscreen()
            }
        }
    }

    component ControlButton: ShellTappable {
        id: button
        property string icon
        property string label
        property bool active: true
        width: 44
        height: 44
        radius: 22
        minSize: 44
        tappable: active
        semanticLabel: label
        tooltip: label
        Item {
            anchors.fill: parent
            opacity: button.active ? 1 : 0.4
            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 18
                color: button.hovered ? ZuvoTheme.neutral.whiteVeil14 : "transparent"
            }
            ZuvoIcon {
                anchors.centerIn: parent
                name: button.icon
                size: 24
                color: root.foreground
            }
        }
    }

    component MenuChip: ShellTappable {
        id: chip
        property string face
        property string title
        // The options' labels and values, side by side; the value equal to `current` is ticked.
        property list<string> labels
        property list<real> values
        property real current
        readonly property bool menuOpen: menu.opened
        signal chosen(real value)
        signal openChanged(bool open)

        width: faceBox.width
        height: 44
        minSize: 44
        radius: 10
        tappable: values.length > 0
        semanticLabel: title
        tooltip: title
        onTapped: menu.opened ? menu.close() : menu.open()

        Item {
            anchors.fill: parent
            Rectangle {
                id: faceBox
                anchors.verticalCenter: parent.verticalCenter
                width: faceLabel.implicitWidth + 20
                height: 28
                radius: 8
                color: chip.hovered ? ZuvoTheme.neutral.whiteVeil26 : ZuvoTheme.neutral.whiteVeil16
                ZuvoLabel {
                    id: faceLabel
                    objectName: "face"
                    anchors.centerIn: parent
                    text: "\u200E" + chip.face
                    style: ZuvoTheme.text.labelMedium.withWeight(500)
                    color: root.foreground
                }
            }
        }

        ZuvoMenu {
            id: menu
            objectName: "menu"
            // Above the chip, from its start edge (right to left it grows leftwards), at the
            // size its items come to.
            x: chip.LayoutMirroring.enabled ? chip.width - width : 0
            y: -height
            title: chip.title
            onOpened: chip.openChanged(true)
            // The focus goes back to the chip before the menu's count drops, so the controls
            // stay for the keyboard that opened it.
            onAboutToHide: chip.pressable.forceActiveFocus(Qt.PopupFocusReason)
            onClosed: chip.openChanged(false)
            Instantiator {
                model: chip.values
                delegate: ZuvoMenuItem {
                    id: option
                    // A speed or a height.
                    required property real modelData
                    required property int index
                    readonly property string label: chip.labels[index] ?? ""
                    readonly property bool ticked: modelData === chip.current
                    objectName: "option"
                    text: label
                    // The tick leads, at the start edge; the label reads left to right.
                    contentItem: Row {
                        spacing: 8
                        ZuvoIcon {
                            name: "check"
                            size: 16
                            color: ZuvoTheme.colors.primaryDeep
                            opacity: option.ticked ? 1 : 0
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ZuvoLabel {
                            text: "\u200E" + option.label
                            style: ZuvoTheme.text.labelMedium.withWeight(
                                option.ticked ? 700 : 500)
                            color: ZuvoTheme.colors.ink
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    onTriggered: chip.chosen(option.modelData)
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
    }
}
