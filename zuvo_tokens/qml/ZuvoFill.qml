pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// A colour or gradient token in a rounded box with an optional border; a directional
// gradient (progressFill) follows the layout's mirroring.
ZuvoFillBase {
    mirrored: LayoutMirroring.enabled
}
