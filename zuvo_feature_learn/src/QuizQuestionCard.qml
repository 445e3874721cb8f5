pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// One question of the paper. With `keys` the digits 1 to 9 of the main row pick the first
// nine options while the focus is on the card or one of its options.
FocusScope {
    id: card

    signal picked(var optionId)

    // {id, number, body, multiple, options: [{id, body, chosen}]}
    property var question: ({})
    property bool keys: true
    property bool highlighted: false

    readonly property var options: question.options || []

    width: parent ? parent.width : 0
    height: box.height
    activeFocusOnTab: keys

    function pick(position) {
        if (position >= 0 && position < options.length)
            card.picked(options[position].id);
    }

    Keys.onPressed: event => {
        if (!card.keys || event.modifiers !== Qt.NoModifier)
            return;
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            card.highlighted = true;
            card.pick(event.key - Qt.Key_1);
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
                text: card.question.number || ""
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            ZuvoLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: card.question.body || ""
                style: ZuvoTheme.text.titleSmall
            }
            ZuvoLabel {
                width: parent.width
                visible: card.question.multiple === true
                text: "می‌توانید بیش از یک گزینه را انتخاب کنید"
                style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.muted)
            }
            // By count, so that a choice keeps the rows (and the focus on one of them).
            Repeater {
                model: card.options.length
                delegate: QuizOptionRow {
                    required property int index
                    readonly property var option: card.options[index] || ({})
                    objectName: "option" + index
                    width: content.width
                    body: option.body || ""
                    chosen: option.chosen === true
                    multiple: card.question.multiple === true
                    shortcut: card.keys && index < 9 ? index + 1 : 0
                    onActivated: card.picked(option.id)
                }
            }
        }
    }
}
