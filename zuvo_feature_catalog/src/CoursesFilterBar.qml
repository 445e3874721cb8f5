pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// Category pills on the start side, wrapping as needed; the sort control on the end side.
Item {
    id: root

    signal categoryChosen(string slug)
    signal sortChosen(int sort)

    // CourseCategoryPill rows in the service's order.
    property RowList categories
    // The chosen slug; empty for all.
    property string category
    property int sort: 0

    readonly property list<string> sortLabels: ["محبوب‌ترین", "جدیدترین", "ارزان‌ترین", "گران‌ترین",
                                       "بیشترین امتیاز"]

    implicitHeight: Math.max(pills.implicitHeight, sortFace.height)
    height: implicitHeight

    component Pill: Rectangle {
        id: pill
        signal chosen()
        property string label
        property bool selected: false
        readonly property bool hovered: hover.hovered

        implicitWidth: pillText.implicitWidth + 28
        implicitHeight: 34
        radius: 17
        color: selected ? ZuvoTheme.colors.primary
                        : hovered ? Qt.tint(ZuvoTheme.neutral.surface, Qt.rgba(ZuvoTheme.colors.primary.r,
                                                           ZuvoTheme.colors.primary.g,
                                                           ZuvoTheme.colors.primary.b, 0.10))
                                  : ZuvoTheme.neutral.surface
        border.width: selected ? 0 : 1
        border.color: ZuvoTheme.neutral.hairline
        Behavior on color { ColorAnimation { duration: ZuvoMotion.respecting(150) } }

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.checkable: true
        Accessible.checked: selected
        Accessible.focusable: true
        Accessible.onPressAction: pill.chosen()
        Keys.onPressed: event => {
            if (!event.isAutoRepeat && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                        || event.key === Qt.Key_Space)) {
                event.accepted = true;
                pill.chosen();
            }
        }

        ZuvoFocusRing {
            anchors.fill: parent
            radius: pill.radius
            focused: pill.activeFocus
        }

        ZuvoLabel {
            id: pillText
            anchors.centerIn: parent
            text: pill.label
            style: pill.selected ? ZuvoTheme.text.labelLarge.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
                                 : ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.secondaryText)
        }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: pill.chosen() }
    }

    Flow {
        id: pills
        objectName: "categoryPills"
        anchors.left: parent.left
        width: Math.max(0, root.width - sortFace.width - 16)
        spacing: 8

        Pill {
            objectName: "pill-all"
            label: "همه"
            selected: root.category === ""
            onChosen: root.categoryChosen("")
        }
        Repeater {
            model: root.categories
            delegate: Pill {
                id: chip
                required property string slug
                required property string title
                objectName: "pill-" + chip.slug
                label: chip.title
                selected: root.category === chip.slug
                onChosen: root.categoryChosen(chip.slug)
            }
        }
    }

    Rectangle {
        id: sortFace
        objectName: "sortFace"
        anchors.right: parent.right
        width: sortRow.implicitWidth + 24
        height: 34
        radius: 10
        color: ZuvoTheme.neutral.surface
        border.width: 1
        border.color: ZuvoTheme.neutral.hairline
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: sortText.text
        Accessible.focusable: true
        Accessible.onPressAction: sortFace.toggle()
        Keys.onPressed: event => {
            if (!event.isAutoRepeat && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                        || event.key === Qt.Key_Space || event.key === Qt.Key_Down)) {
                event.accepted = true;
                sortFace.toggle();
            }
        }
        function toggle() {
            if (sortMenu.opened) {
                sortMenu.close();
            } else {
                sortMenu.open();
            }
        }

        ZuvoFocusRing {
            anchors.fill: parent
            radius: sortFace.radius
            focused: sortFace.activeFocus
        }

        Row {
            id: sortRow
            anchors.centerIn: parent
            spacing: 6
            ZuvoLabel {
                id: sortText
                objectName: "sortText"
                anchors.verticalCenter: parent.verticalCenter
                text: "مرتب‌سازی: " + root.sortLabels[root.sort]
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.colors.ink)
            }
            ZuvoIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"
                size: 18
                color: ZuvoTheme.neutral.muted
            }
        }
        TapHandler {
            onTapped: sortFace.toggle()
        }

        ZuvoMenu {
            id: sortMenu
            objectName: "sortMenu"
            // The first entry takes the focus; the focus goes back to what had it before.
            readonly property PopupFocus _focus: PopupFocus {
                dialog: sortMenu
                first: sortMenu.count > 0 ? sortMenu.itemAt(0) : null
            }
            // Under the control from its start edge; wider than it, it reaches towards the end.
            x: sortFace.LayoutMirroring.enabled ? sortFace.width - width : 0
            y: sortFace.height + 4
            Repeater {
                model: root.sortLabels.length
                delegate: ZuvoMenuItem {
                    id: entry
                    required property int index
                    objectName: "sort-" + entry.index
                    text: root.sortLabels[entry.index]
                    contentItem: Row {
                        spacing: 8
                        ZuvoIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "check"
                            size: 16
                            color: ZuvoTheme.colors.primary
                            opacity: entry.index === root.sort ? 1 : 0
                        }
                        ZuvoLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.sortLabels[entry.index]
                            style: ZuvoTheme.text.labelLarge
                        }
                    }
                    onTriggered: {
                        sortMenu.close();
                        root.sortChosen(entry.index);
                    }
                }
            }
        }
    }
}
