pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One question of the paper. With `keys` the digits 1 to 9 of the main row pick the first
// nine options while the focus is on the card or one of its options.
FocusScope {
    id: card

    signal picked(real optionId)
    // A digit asked for the option at `position` (from 0).
    signal pickedAt(int position)

    property string questionNumber
    property string questionBody
    property bool multipleChoice: false
    // QuizOptionRow values.
    property RowList optionRows
    property bool keys: true
    property bool highlighted: false

    width: parent ? parent.width : 0
    height: box.height
    activeFocusOnTab: keys

    Keys.onPressed: event => {
        if (!card.keys || event.modifiers !== Qt.NoModifier)
            return;
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            card.highlighted = true;
            card.pickedAt(event.key - Qt.Key_1);
            event.accepted = true;
        }
    }
    onActiveFocusChanged: if (!activeFocus) highlighted = false

    ZuvoFocusRing {
        anchors.fill: box
        radius: 13
        focused: card.keys && card.highlighted && card.activeFocus
    }

    ZuvoCard {
        id: box
        width: card.width
        radius: 13

        Column {
            id: content
            width: parent.width
            spacing: 10

            ZuvoLabel {
                objectName: "questionNumber"
                width: parent.width
                text: card.questionNumber
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: card.questionBody
                style: ZuvoTheme.text.titleSmall
            }
            ZuvoLabel {
                width: parent.width
                visible: card.multipleChoice
                text: "می‌توانید بیش از یک گزینه را انتخاب کنید"
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            // A choice changes the rows in place (and keeps the focus on one of them).
            Repeater {
                model: card.optionRows
                delegate: QuizOptionRow {
                    id: option
                    required property int index
                    required property real optionId
                    objectName: "option" + index
                    width: content.width
                    multiple: card.multipleChoice
                    shortcut: card.keys && index < 9 ? index + 1 : 0
                    onActivated: card.picked(optionId)
                    Connections {
                        target: card
                        function onPickedAt(position) {
                            if (position === option.index)
                                card.picked(option.optionId);
                        }
                    }
                }
            }
        }
    }
}
