pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// Five stars, filled up to `value`. Display only unless `editable`: then each star is a
// button that emits rated(k).
Item {
    id: root

    signal rated(int stars)

    property int value: 0
    property int size: 14
    property bool editable: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Accessible.role: editable ? Accessible.Grouping : Accessible.StaticText
    Accessible.name: editable ? "" : Fa.number(value) + " ستاره"
    Accessible.ignored: false

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: 5
            // Display only: an inert star with 1 px around it; input: a 44 px button.
            delegate: Pressable {
                id: button
                required property int index
                readonly property int stars: index + 1
                objectName: "starButton" + stars
                enabled: root.editable
                enforceMinSize: root.editable
                semanticLabel: Fa.number(stars) + " ستاره"
                excludeSemantics: true
                Accessible.ignored: !root.editable
                onActivated: root.rated(stars)

                Item {
                    implicitWidth: root.size + (root.editable ? 0 : 2)
                    implicitHeight: root.size + (root.editable ? 0 : 2)
                    ZuvoIcon {
                        objectName: "star" + button.stars
                        anchors.centerIn: parent
                        name: button.stars <= root.value ? "star" : "star_border"
                        size: root.size
                        color: button.stars <= root.value ? ZuvoTheme.colors.primary
                             : root.editable ? ZuvoTheme.neutral.starEmpty
                                             : ZuvoTheme.neutral.starEmptyDisplay
                    }
                }
            }
        }
    }
}
