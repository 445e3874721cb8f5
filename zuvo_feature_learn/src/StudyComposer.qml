pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The text field shared by notes and questions, with its moment chip, an optional cancel
// and the save button.
Column {
    id: composer

    signal saved()
    signal cancelled()

    property alias text: field.text
    property string hint
    property string action
    // No chip when empty.
    property string moment
    property bool showMoment: false
    property bool busy: false
    property bool cancellable: false

    spacing: 8

    // Puts the focus in the field once the composer shows (it may just have been opened).
    // Qt.callLater: the 6.4 linter takes it for a property.
    function focusField() {
        Qt.callLater(composer._focusField); // qmllint disable type
    }
    function _focusField() {
        if (composer.visible && field.input)
            field.input.forceActiveFocus(Qt.OtherFocusReason);
    }

    ZuvoTextField {
        id: field
        objectName: "composerField"
        width: composer.width
        hint: composer.hint
        minLines: 1
        maxLines: 3
        onEdited: value => text = value
    }
    Item {
        width: composer.width
        height: save.implicitHeight

        StudyMoment {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: composer.showMoment
            moment: composer.moment
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZuvoButton {
                visible: composer.cancellable
                label: "انصراف"
                variant: ZuvoButton.Text
                size: ZuvoButton.Compact
                onClicked: composer.cancelled()
            }
            ZuvoButton {
                id: save
                objectName: "composerSave"
                label: composer.action
                size: ZuvoButton.Compact
                enabled: !composer.busy
                onClicked: composer.saved()
            }
        }
    }
}
