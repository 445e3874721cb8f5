pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Zuvo.Tokens
import Zuvo.Ui

// The labelled text field. The caller owns the text: it binds `text` and takes
// edited(text); an echo of the same text leaves the cursor alone. Persian and Arabic-Indic
// digits fold to ASCII as they are typed (`persianDigits`); `latin` lays the field out left
// to right. One line below `maxLines` 2, a growing text area otherwise.
Item {
    id: root

    signal edited(string text)
    signal submitted(string text)

    property string text
    property string label
    property string hint
    property string errorText
    property int maxLength: -1
    property bool latin: false
    property bool persianDigits: true
    property int minLines: 1
    property int maxLines: 1
    property color fillColor: ZuvoTheme.neutral.surface
    property string semanticLabel
    property bool autofocus: false

    readonly property bool hasError: errorText.trim() !== ""
    readonly property bool multiLine: maxLines > 1
    readonly property Item input: loader.item
    readonly property T.TextField _line: loader.item as T.TextField
    readonly property T.TextArea _area: loader.item as T.TextArea
    readonly property zuvoTextStyle _style: latin ? ZuvoTheme.text.titleSmall.latin()
                                                  : ZuvoTheme.text.titleSmall
    readonly property color _borderColor: !enabled ? ZuvoTheme.neutral.disabledBorder
        : input && input.activeFocus ? (hasError ? ZuvoTheme.neutral.danger : ZuvoTheme.colors.primaryDeep)
        : hasError ? ZuvoTheme.neutral.danger : ZuvoTheme.neutral.hairline
    readonly property real _borderWidth: enabled && input && input.activeFocus ? 2 : 1

    // Right in the mirrored page unless the field is latin.
    readonly property bool _startIsRight: !latin
                                          && mirrorProbe.effectiveHorizontalAlignment === Text.AlignRight

    implicitWidth: 280

    Text {
        id: mirrorProbe
        visible: false
        horizontalAlignment: Text.AlignLeft
    }
    implicitHeight: column.implicitHeight

    function _moveFocus(field, forward) {
        const next = field.nextItemInFocusChain(forward);
        if (next && next !== field)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    function _takeFocus() {
        if (root.autofocus && root.input && root.visible)
            root.input.forceActiveFocus();
    }

    // Folds digits and cuts to maxLength, keeping the cursor; then reports the text.
    function _onEdited(field) {
        if (field.inputMethodComposing)
            return;
        let next = field.text;
        let cursor = field.cursorPosition;
        if (persianDigits)
            next = PersianDigits.toAscii(next);
        if (maxLength >= 0 && next.length > maxLength) {
            next = next.substring(0, maxLength);
            cursor = Math.min(cursor, maxLength);
        }
        if (next !== field.text) {
            field.text = next;
            field.cursorPosition = cursor;
        }
        if (next !== root.text)
            root.edited(next);
    }

    onTextChanged: {
        if (_line && _line.text !== text)
            _line.text = text;
        if (_area && _area.text !== text)
            _area.text = text;
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        ZuvoLabel {
            objectName: "fieldLabel"
            visible: root.label !== ""
            width: parent.width
            text: root.label
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
            Accessible.ignored: true
        }
        Item {
            visible: root.label !== ""
            width: 1
            height: 6
        }
        Item {
            objectName: "box"
            width: parent.width
            height: root.input ? root.input.implicitHeight : 48

            Rectangle {
                objectName: "border"
                anchors.fill: parent
                radius: 12
                color: root.fillColor
                border.width: root._borderWidth
                border.color: root._borderColor
            }
            // A latin field is laid out left to right inside the mirrored page.
            Item {
                id: leftToRight
                anchors.fill: parent
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
            }
            Item {
                id: inherited
                anchors.fill: parent
            }
            BoundLoader {
                id: loader
                parent: root.latin ? leftToRight : inherited
                width: parent.width
                fill: true
                sourceComponent: root.multiLine ? area : line
                // Through every focus scope of the page, not only this one.
                // Qt.callLater is a method; qmllint 6.4 takes it for a property.
                onLoaded: if (root.autofocus) Qt.callLater(root._takeFocus) // qmllint disable type
            }
        }
        Item {
            visible: root.hasError
            width: 1
            height: 6
        }
        ZuvoLabel {
            objectName: "errorLabel"
            visible: root.hasError
            width: parent.width
            text: root.errorText
            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.danger)
        }
    }

    Component {
        id: line
        T.TextField {
            id: lineField
            objectName: "input"
            text: root.text
            padding: 14
            font: root._style.font
            color: ZuvoTheme.colors.ink
            selectionColor: ZuvoTheme.colors.primaryTint
            selectedTextColor: ZuvoTheme.colors.ink
            placeholderText: root.hint
            placeholderTextColor: ZuvoTheme.neutral.faint
            // The start edge, explicitly: else Qt aligns by the typed content and a number
            // jumps left. The field mirrors nothing itself; the page's direction decides.
            LayoutMirroring.enabled: false
            horizontalAlignment: root._startIsRight ? TextInput.AlignRight : TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: root.maxLength >= 0 ? root.maxLength : 32767
            focus: root.autofocus
            selectByMouse: true
            implicitHeight: Math.max(48, contentHeight + topPadding + bottomPadding)
            cursorDelegate: Rectangle {
                width: 2
                color: ZuvoTheme.colors.primaryDeep
                visible: lineField.activeFocus && lineField.selectionStart === lineField.selectionEnd
            }
            ZuvoLabel {
                objectName: "hint"
                LayoutMirroring.enabled: false
                x: parent.leftPadding
                y: parent.topPadding
                width: parent.width - parent.leftPadding - parent.rightPadding
                height: parent.height - parent.topPadding - parent.bottomPadding
                visible: parent.text === "" && !parent.preeditText
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: root._startIsRight ? Text.AlignRight : Text.AlignLeft
                text: root.hint
                style: root._style.withColor(ZuvoTheme.neutral.faint)
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            // A field without a label is announced by its hint.
            Accessible.name: root.semanticLabel !== "" ? root.semanticLabel
                                                     : root.label !== "" ? root.label : root.hint
            ZuvoTextMenu {}
            onTextEdited: root._onEdited(this)
            onInputMethodComposingChanged: if (!inputMethodComposing) root._onEdited(this)
            onAccepted: root.submitted(text)
        }
    }
    Component {
        id: area
        T.TextArea {
            id: areaField
            objectName: "input"
            text: root.text
            padding: 14
            font: root._style.font
            color: ZuvoTheme.colors.ink
            selectionColor: ZuvoTheme.colors.primaryTint
            selectedTextColor: ZuvoTheme.colors.ink
            placeholderText: root.hint
            placeholderTextColor: ZuvoTheme.neutral.faint
            LayoutMirroring.enabled: false
            horizontalAlignment: root._startIsRight ? TextEdit.AlignRight : TextEdit.AlignLeft
            wrapMode: TextEdit.Wrap
            clip: true
            focus: root.autofocus
            selectByMouse: true
            readonly property real _lineHeight: metrics.height
            implicitHeight: Math.min(Math.max(contentHeight, root.minLines * _lineHeight),
                                     root.maxLines * _lineHeight) + topPadding + bottomPadding
            FontMetrics {
                id: metrics
                font: root._style.font
            }
            cursorDelegate: Rectangle {
                width: 2
                color: ZuvoTheme.colors.primaryDeep
                visible: areaField.activeFocus && areaField.selectionStart === areaField.selectionEnd
            }
            ZuvoLabel {
                objectName: "hint"
                LayoutMirroring.enabled: false
                x: parent.leftPadding
                y: parent.topPadding
                width: parent.width - parent.leftPadding - parent.rightPadding
                height: parent.height - parent.topPadding - parent.bottomPadding
                visible: parent.text === "" && !parent.preeditText
                verticalAlignment: Text.AlignTop
                horizontalAlignment: root._startIsRight ? Text.AlignRight : Text.AlignLeft
                text: root.hint
                style: root._style.withColor(ZuvoTheme.neutral.faint)
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            // A field without a label is announced by its hint.
            Accessible.name: root.semanticLabel !== "" ? root.semanticLabel
                                                     : root.label !== "" ? root.label : root.hint
            ZuvoTextMenu {}
            onTextChanged: {
                if (text !== root.text && activeFocus)
                    root._onEdited(this);
            }
            onInputMethodComposingChanged: if (!inputMethodComposing) root._onEdited(this)
            // Tab moves on through the form, as in a one-line field, instead of typing a tab.
            Keys.onTabPressed: event => root._moveFocus(this, true)
            Keys.onBacktabPressed: event => root._moveFocus(this, false)
        }
    }
}
