pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui

// Rises from the window's bottom edge: the daily goals to choose from; a choice closes it.
Popup {
    id: root

    signal chosen(int minutes)

    property int goal: 0
    property int selectedIndex: -1
    property list<string> labels
    property list<int> choices

    objectName: "goalSheet"
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    width: Math.min(parent ? parent.width : 720, 720)
    x: parent ? (parent.width - width) / 2 : 0
    // From the implicit height: a popup that does not fit is shrunk, which would move it on.
    height: implicitHeight
    y: parent ? parent.height - implicitHeight : 0
    padding: 22
    bottomPadding: 28

    // The first goal takes the focus, Tab stays inside, Escape closes it and the focus goes
    // back to what opened it.
    readonly property PopupFocus _focus: PopupFocus {
        dialog: root
    }

    background: Rectangle {
        color: ZuvoTheme.neutral.surface
        radius: 20
        // Square bottom corners: the sheet sits on the window's edge.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 20
            color: ZuvoTheme.neutral.surface
        }
    }

    contentItem: Column {
        spacing: 10
        // The overlay is outside the window's mirrored root.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        ZuvoLabel {
            width: parent.width
            text: "هدف روزانه‌ات چند دقیقه باشد؟"
            style: ZuvoTheme.text.titleMedium.withSize(16).withWeight(Font.Bold)
                   .withColor(ZuvoTheme.colors.ink)
        }
        ZuvoLabel {
            width: parent.width
            wrapMode: Text.Wrap
            text: "هدف تازه از فردا حساب می‌شود؛ امروز با هدف قبلی سنجیده می‌شود."
            style: ZuvoTheme.text.labelMedium.withSize(10.5).withLineHeight(1.8).withColor(ZuvoTheme.neutral.muted)
        }
        ZuvoChipRow {
            objectName: "goalChips"
            width: parent.width
            labels: root.labels
            selectedIndex: root.selectedIndex
            onSelected: (index) => {
                root.chosen(root.choices[index]);
                root.close();
            }
        }
    }
}
