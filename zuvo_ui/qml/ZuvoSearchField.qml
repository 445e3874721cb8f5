pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Zuvo.Tokens
import Zuvo.Ui

// The search box of lists: magnifier, the input and, when `clearable`, a clear button that
// emits cleared() (the text stays the caller's). It does not submit; callers act on
// edited(text).
Item {
    id: root

    signal edited(string text)
    signal cleared()

    property string text
    property string hint
    property bool clearable: false
    property string semanticName
    readonly property Item input: field

    implicitWidth: 320
    implicitHeight: Math.max(44, field.height + 22)

    onTextChanged: if (field.text !== text) field.text = text

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: ZuvoTheme.neutral.surface
        border.width: 1
        border.color: ZuvoTheme.neutral.hairline
    }

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 13
        anchors.rightMargin: 13
        spacing: 0

        Canvas {
            id: magnifier
            width: 15
            height: 15
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                const u = width / 16;
                ctx.strokeStyle = ZuvoTheme.neutral.searchHint;
                ctx.lineWidth = 1.6 * u;
                ctx.lineCap = "round";
                ctx.beginPath();
                ctx.arc(7 * u, 7 * u, 5 * u, 0, 2 * Math.PI);
                ctx.stroke();
                ctx.beginPath();
                ctx.moveTo(10.8 * u, 10.8 * u);
                ctx.lineTo(14.5 * u, 14.5 * u);
                ctx.stroke();
            }
        }
        Item {
            width: 9
            height: 1
        }
        T.TextField {
            id: field
            objectName: "input"
            width: row.width - magnifier.width - 9 - (clear.visible ? clear.width + 6 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            padding: 0
            font: ZuvoTheme.text.labelLarge.withSize(12.5).font
            color: ZuvoTheme.colors.ink
            selectionColor: ZuvoTheme.colors.primaryTint
            placeholderText: root.hint
            placeholderTextColor: ZuvoTheme.neutral.searchHint
            height: Math.max(20, contentHeight)
            LayoutMirroring.enabled: false
            // The attached flag follows a mirroring set after the field was made (a popup's
            // content); a hidden text's effective alignment can stay at its first value.
            horizontalAlignment: root.LayoutMirroring.enabled ? TextInput.AlignRight
                                                              : TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            cursorDelegate: Rectangle {
                width: 2
                color: ZuvoTheme.colors.primaryDeep
                visible: field.activeFocus && field.selectionStart === field.selectionEnd
            }
            ZuvoLabel {
                objectName: "hint"
                LayoutMirroring.enabled: false
                anchors.fill: parent
                horizontalAlignment: parent.horizontalAlignment
                visible: parent.text === "" && !parent.preeditText
                verticalAlignment: Text.AlignVCenter
                text: root.hint
                style: ZuvoTheme.text.labelLarge.withSize(12.5).withColor(ZuvoTheme.neutral.searchHint)
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Accessible.name: root.semanticName !== "" ? root.semanticName : root.hint
            Accessible.searchEdit: true
            ZuvoTextMenu {}
            onTextEdited: if (text !== root.text) root.edited(text)
        }
        Item {
            visible: clear.visible
            width: 6
            height: 1
        }
        Item {
            id: clear
            visible: root.clearable
            width: 16
            height: parent.height
            HoverHandler {
                id: clearHover
            }
            Pressable {
                objectName: "clear"
                anchors.centerIn: parent
                width: 44
                height: 44
                enforceMinSize: true
                radius: 8
                semanticLabel: "پاک کردن جستجو"
                excludeSemantics: true
                hoverEffect: true
                onActivated: root.cleared()
                ZuvoIcon {
                    name: "close"
                    size: 16
                    color: ZuvoTheme.neutral.searchHint
                }
            }
            ZuvoToolTip {
                text: "پاک کردن جستجو"
                hovered: clearHover.hovered
            }
        }
    }
}
