pragma ComponentBehavior: Bound

import QtQuick

// A section of the loaded dashboard below the fold; `shows` is whether it has anything to show.
Column {
    property bool shows: true
}
