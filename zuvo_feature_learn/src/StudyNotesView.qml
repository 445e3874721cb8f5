pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The learner's notes on the lesson: "a note at this moment", the composer, and the list,
// each note seeking the player to its moment.
Item {
    id: root

    property StudyPanel panel
    // The notes controller's state gadget, not registered for QML yet.
    readonly property var state: panel ? panel.notes.state : null
    property bool composing: false

    Connections {
        target: root.panel
        function onNoteSaved() {
            composer.text = "";
            root.composing = false;
        }
    }

    Column {
        id: top
        width: root.width
        spacing: 12

        ZuvoButton {
            objectName: "addNote"
            anchors.left: parent.left
            visible: !root.composing
            label: "یادداشت در این لحظه"
            icon: "add"
            variant: ZuvoButton.Outlined
            size: ZuvoButton.Compact
            onClicked: {
                root.composing = true;
                composer.focusField();
            }
        }
        StudyComposer {
            id: composer
            objectName: "noteComposer"
            visible: root.composing
            width: root.width
            hint: "یادداشت خود را بنویسید…"
            action: "ذخیره"
            showMoment: true
            moment: root.panel ? root.panel.momentText : ""
            busy: root.state !== null && root.state.isSaving
            cancellable: true
            onCancelled: root.composing = false
            onSaved: root.panel.saveNote(text)
        }
    }

    Flickable {
        anchors.top: top.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: root.width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: list
            width: root.width
            spacing: 10

            Repeater {
                model: root.state && root.state.isLoading ? 2 : 0
                delegate: Shimmer {
                    width: list.width
                    height: 64
                    radius: 12
                }
            }
            EmptyState {
                visible: root.state !== null && !root.state.isLoading
                         && root.panel.noteRows.count === 0
                width: list.width
                compact: true
                title: "هنوز یادداشتی ننوشته‌اید"
                icon: "edit_note"
            }
            Repeater {
                model: root.state && !root.state.isLoading ? root.panel.noteRows : null
                delegate: StudyNoteRow {
                    required property int index
                    objectName: "note" + index
                    width: list.width
                    panel: root.panel
                }
            }
        }
    }
}
