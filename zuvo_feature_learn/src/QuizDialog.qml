pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zuvo.Tokens
import Zuvo.Ui

// A modal question with no title: the text and two buttons, "no" first. Closing it any other
// way answers nothing.
Popup {
    id: dialog

    signal answered(bool yes)

    property string text
    property string noLabel
    property string yesLabel
    // The yes button in the primary look (else a text button like no).
    property bool yesPrimary: false

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, parent ? parent.width - 48 : 420)
    padding: 22
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // "No", the first button, takes the focus; the focus goes back to what had it before.
    readonly property PopupFocus _focus: PopupFocus {
        dialog: dialog
    }

    background: ZuvoCard {
        radius: 16
    }

    // The overlay is outside the mirrored root: the dialog mirrors itself.
    contentItem: Column {
        width: dialog.availableWidth
        spacing: 18
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        ZuvoLabel {
            objectName: "dialogText"
            width: dialog.availableWidth
            wrapMode: Text.WordWrap
            text: dialog.text
            style: ZuvoTheme.text.bodyMedium
        }
        Row {
            objectName: "dialogButtons"
            anchors.right: parent.right
            spacing: 8

            ZuvoButton {
                objectName: "dialogNo"
                label: dialog.noLabel
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                onClicked: {
                    dialog.close();
                    dialog.answered(false);
                }
            }
            ZuvoButton {
                objectName: "dialogYes"
                label: dialog.yesLabel
                variant: dialog.yesPrimary ? ZuvoButton.Primary : ZuvoButton.Text
                size: dialog.yesPrimary ? ZuvoButton.Regular : ZuvoButton.Compact
                onClicked: {
                    dialog.close();
                    dialog.answered(true);
                }
            }
        }
    }
}
