pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// The right-click menu of a text: cut, copy, paste and select all on a field; copy and select
// all on read-only text. Put it inside the text item (a TextInput or a TextEdit); the menu is
// made on the first right click.
Item {
    id: root
    property Item target: parent
    readonly property TextInput _input: target as TextInput
    readonly property TextEdit _edit: target as TextEdit
    readonly property bool editable: _input ? !_input.readOnly : !!_edit && !_edit.readOnly
    readonly property bool hidden: !!_input && _input.echoMode !== TextInput.Normal
    readonly property bool _canPaste: _input ? _input.canPaste : !!_edit && _edit.canPaste
    readonly property int _length: _input ? _input.length : _edit ? _edit.length : 0
    readonly property Menu menu: _menu
    // Made on the first right click.
    property Menu _menu: null

    // The selection when the click came; the menu takes the focus, which drops it.
    property int _start: 0
    property int _end: 0

    anchors.fill: parent

    function openAt(x, y) {
        if (!_input && !_edit)
            return;
        _start = _input ? _input.selectionStart : _edit.selectionStart;
        _end = _input ? _input.selectionEnd : _edit.selectionEnd;
        if (!_menu)
            _menu = menuComponent.createObject(root) as Menu;
        const menu = _menu;
        // Right to left, it opens towards the left of the pointer.
        menu.popup(root, LayoutMirroring.enabled ? x - menu.width : x, y);
    }

    // Back in the field with the selection as it was, then the action.
    function _run(action) {
        target.forceActiveFocus(Qt.PopupFocusReason);
        if (_input)
            _input.select(_start, _end);
        else
            _edit.select(_start, _end);
        action();
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.openAt(eventPoint.position.x, eventPoint.position.y)
    }

    Component {
        id: menuComponent
        ZuvoMenu {
            objectName: "textMenu"
            ZuvoMenuItem {
                objectName: "textCut"
                text: "برش"
                visible: root.editable
                height: visible ? implicitHeight : 0
                enabled: root.editable && !root.hidden && root._start !== root._end
                onTriggered: root._run(() => root.target.cut())
            }
            ZuvoMenuItem {
                objectName: "textCopy"
                text: "کپی"
                enabled: !root.hidden && root._start !== root._end
                onTriggered: root._run(() => root.target.copy())
            }
            ZuvoMenuItem {
                objectName: "textPaste"
                text: "چسباندن"
                visible: root.editable
                height: visible ? implicitHeight : 0
                enabled: root.editable && root._canPaste
                onTriggered: root._run(() => root.target.paste())
            }
            ZuvoMenuItem {
                objectName: "textSelectAll"
                text: "انتخاب همه"
                enabled: root._length > 0 && (root._end - root._start) < root._length
                onTriggered: root._run(() => root.target.selectAll())
            }
        }
    }
}
