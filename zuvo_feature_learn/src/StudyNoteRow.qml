pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// One note: its moment, its text, edit and delete; a timed note seeks the player when
// tapped. Editing swaps the text for the composer.
ZuvoCard {
    id: row

    // {id, body, hasPosition, seconds, moment}
    property var note: ({})
    property StudyPanel panel
    property bool editing: false

    tappable: note.hasPosition === true && !editing
    semanticLabel: note.body || ""
    radius: 12
    onTapped: panel.seekRequested(note.seconds * 1000)

    Connections {
        target: row.panel
        function onNoteEdited(noteId) {
            if (noteId === row.note.id)
                row.editing = false;
        }
    }

    Item {
        width: parent.width
        implicitHeight: row.editing ? editor.implicitHeight : reading.implicitHeight

        Item {
            id: reading
            visible: !row.editing
            width: parent.width
            implicitHeight: Math.max(body.implicitHeight, buttons.height)

            StudyMoment {
                id: chip
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: 4
                moment: row.note.hasPosition ? row.note.moment : ""
            }
            ZuvoLabel {
                id: body
                anchors.left: chip.right
                anchors.leftMargin: 10
                anchors.right: buttons.left
                anchors.rightMargin: 8
                anchors.top: parent.top
                anchors.topMargin: 4
                wrapMode: Text.WordWrap
                text: row.note.body || ""
                style: ZuvoTheme.text.bodyMedium
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.top: parent.top
                ZuvoIconButton {
                    objectName: "editNote"
                    icon: "edit"
                    tooltip: "ویرایش یادداشت"
                    tinted: false
                    onClicked: {
                        editor.text = row.note.body;
                        row.editing = true;
                    }
                }
                ZuvoIconButton {
                    objectName: "deleteNote"
                    icon: "delete_outline"
                    tooltip: "حذف یادداشت"
                    tinted: false
                    color: ZuvoTheme.neutral.danger
                    onClicked: row.panel.removeNote(row.note.id)
                }
            }
        }
        StudyComposer {
            id: editor
            visible: row.editing
            width: parent.width
            hint: "یادداشت خود را بنویسید…"
            action: "ذخیره"
            showMoment: row.note.hasPosition === true
            moment: row.note.moment || ""
            cancellable: true
            onCancelled: {
                row.editing = false;
                text = "";
            }
            onSaved: row.panel.editNote(row.note.id, text)
        }
    }
}
