pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui

// A typed price bound: centred digits in a white box; what is not a digit goes on commit.
Rectangle {
    id: root
    property alias text: input.text
    property string label
    readonly property bool focused: input.activeFocus
    signal submitted()
    signal focusMoved()

    implicitHeight: 44
    radius: 9
    color: ZuvoTheme.neutral.surface
    border.width: 1
    border.color: ZuvoTheme.neutral.ruleSoft

    TextField {
        id: input
        anchors.fill: parent
        leftPadding: 10
        rightPadding: 10
        topPadding: 8
        bottomPadding: 8
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        font: ZuvoTheme.text.labelMedium.withSize(11.5).font
        color: ZuvoTheme.neutral.secondaryText
        background: null
        Accessible.name: root.label
        ZuvoTextMenu {}
        onAccepted: root.submitted()
        onActiveFocusChanged: root.focusMoved()
    }
}
