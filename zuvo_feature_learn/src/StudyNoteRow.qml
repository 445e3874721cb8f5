pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// One note: its moment, its text, edit and delete; a timed note seeks the player when
// tapped. Editing swaps the text for the composer.
ZuvoCard {
    id: row

    required property double noteId
    required property string body
    required property bool hasPosition
    required property double seconds
    required property string moment
    property LessonPage page
    property bool editing: false

    tappable: row.hasPosition && !row.editing
    semanticLabel: row.body
    radius: 12
    onTapped: row.page.seek(row.seconds)

    Connections {
        target: row.page
        function onNoteEdited(noteId) {
            if (noteId === row.noteId)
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
            implicitHeight: Math.max(bodyLabel.implicitHeight, buttons.height)

            StudyMoment {
                id: chip
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: 4
                moment: row.hasPosition ? row.moment : ""
            }
            ZuvoLabel {
                id: bodyLabel
                anchors.left: chip.right
                anchors.leftMargin: 10
                anchors.right: buttons.left
                anchors.rightMargin: 8
                anchors.top: parent.top
                anchors.topMargin: 4
                wrapMode: Text.WordWrap
                text: row.body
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
                        editor.text = row.body;
                        row.editing = true;
                        editor.focusField();
                    }
                }
                ZuvoIconButton {
                    objectName: "deleteNote"
                    icon: "delete_outline"
                    tooltip: "حذف یادداشت"
                    tinted: false
                    color: ZuvoTheme.neutral.danger
                    onClicked: row.page.removeNote(row.noteId)
                }
            }
        }
        StudyComposer {
            id: editor
            visible: row.editing
            width: parent.width
            hint: "یادداشت خود را بنویسید…"
            action: "ذخیره"
            showMoment: row.hasPosition
            moment: row.moment
            cancellable: true
            onCancelled: {
                row.editing = false;
                text = "";
            }
            onSaved: row.page.editNote(row.noteId, text)
        }
    }
}
