import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop

// A route whose screen has not landed yet: its pattern and location, and a way to every
// route.
Item {
    id: page

    required property RouteEntry entry

    objectName: "placeholder:" + entry.pattern

    Rectangle {
        anchors.fill: parent
        color: ZuvoTheme.neutral.page
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 96
        clip: true

        Column {
            id: column
            y: 48
            x: 48
            width: parent.width - 96
            spacing: 12

            ZuvoLabel {
                objectName: "pattern"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "\u2066" + page.entry.pattern + "\u2069"
                style: ZuvoTheme.text.headlineSmall.latin()
            }
            ZuvoLabel {
                objectName: "location"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "\u2066" + page.entry.location + "\u2069"
                style: ZuvoTheme.text.bodyMedium.latin()
                color: ZuvoTheme.neutral.muted
            }
            Item {
                width: 1
                height: 24
            }
            Flow {
                width: parent.width
                spacing: 10

                Repeater {
                    model: page.entry.router.samples

                    RouteButton {
                        required property string modelData
                        objectName: "open:" + modelData
                        text: modelData
                        latin: true
                        onActivated: page.entry.open(modelData)
                    }
                }
            }
        }
    }
}
