pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The learner's notes on the lesson: "a note at this moment", the composer, and the list,
// each note seeking the player to its moment.
Item {
    id: root

    property LessonPage page
    property bool composing: false

    Connections {
        target: root.page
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
            moment: root.page ? root.page.momentText : ""
            busy: root.page !== null && root.page.notes.isSaving
            cancellable: true
            onCancelled: root.composing = false
            onSaved: root.page.saveNote(text)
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
                model: root.page && root.page.notes.isLoading ? 2 : 0
                delegate: Shimmer {
                    width: list.width
                    height: 64
                    radius: 12
                }
            }
            EmptyState {
                visible: root.page !== null && !root.page.notes.isLoading
                         && root.page.noteRows.count === 0
                width: list.width
                compact: true
                title: "هنوز یادداشتی ننوشته‌اید"
                icon: "edit_note"
            }
            Repeater {
                model: root.page && !root.page.notes.isLoading ? root.page.noteRows : null
                delegate: StudyNoteRow {
                    required property int index
                    objectName: "note" + index
                    width: list.width
                    page: root.page
                }
            }
        }
    }
}
