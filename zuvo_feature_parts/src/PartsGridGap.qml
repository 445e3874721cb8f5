pragma ComponentBehavior: Bound

import QtQuick

// The parts grid's header and footer: room the results size and lay their pieces into.
Item {}
