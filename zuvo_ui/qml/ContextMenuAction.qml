pragma ComponentBehavior: Bound

import QtQml

// One entry of a right-click menu.
QtObject {
    signal selected()
    property string label
    property string icon
}
