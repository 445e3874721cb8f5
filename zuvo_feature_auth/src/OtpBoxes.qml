pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Auth

// The code in one box per digit, always left to right; the rules are the page's.
Column {
    id: root

    signal edited(int index, string text)
    // Backspace in box `index`: the page's rules say what it does; the box's own editing
    // happens as well (nothing, in an empty box).
    signal erased(int index, bool autoRepeat)

    property list<string> texts
    readonly property int count: texts.length
    property string errorText
    readonly property bool hasError: errorText.trim() !== ""

    spacing: 10

    Row {
        id: row
        objectName: "otpRow"
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            id: boxes
            model: root.count

            TextField {
                id: box
                required property int index
                objectName: "otpBox" + index
                width: Math.min(52, (root.width - 8 * (root.count - 1)) / Math.max(1, root.count))
                height: 56
                // Shown in Persian digits; the page reads either kind.
                text: index < root.texts.length ? root.texts[index].replace(
                          /[0-9]/g, (d) => String.fromCharCode(0x06F0 + Number(d))) : ""
                enabled: root.enabled
                focus: index === 0
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                font: ZuvoTheme.text.titleMedium.withSize(17).withWeight(Font.Bold).font
                color: ZuvoTheme.colors.ink
                inputMethodHints: Qt.ImhDigitsOnly
                Accessible.name: "رقم " + Fa.number(index + 1) + " از " + Fa.number(root.count)
                background: Rectangle {
                    radius: 12
                    color: ZuvoTheme.neutral.page
                    border.width: box.activeFocus ? 2 : 1
                    border.color: root.hasError ? ZuvoTheme.neutral.danger
                                                : box.activeFocus ? ZuvoTheme.colors.primaryDeep
                                                                  : ZuvoTheme.neutral.hairline
                }
                ZuvoTextMenu {}
                // Only the first box, through every focus scope of the page. (The 6.4 linter
                // takes Qt.callLater for a property.)
                Component.onCompleted: if (index === 0) Qt.callLater(() => { // qmllint disable type
                    if (box && box.visible && root.enabled)
                        box.forceActiveFocus();
                })
                onTextEdited: root.edited(index, text)
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Backspace)
                        root.erased(index, event.isAutoRepeat)
                }
            }
        }
    }

    ZuvoLabel {
        objectName: "otpError"
        visible: root.hasError
        width: parent.width
        text: root.errorText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        style: ZuvoTheme.text.labelLarge.withSize(10.5).withWeight(Font.Bold)
               .withColor(ZuvoTheme.neutral.danger)
    }

    // Moves the focus to box `index`; -1 takes it off the boxes.
    function focusBox(index: int) {
        if (index < 0) {
            for (let i = 0; i < boxes.count; ++i)
                boxes.itemAt(i).focus = false
        } else if (boxes.itemAt(index)) {
            boxes.itemAt(index).forceActiveFocus()
        }
    }
}
