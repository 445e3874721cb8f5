pragma ComponentBehavior: Bound

import QtQuick

// The room above the first bubble and below the last.
Item {
    width: 1
    height: 18
}
