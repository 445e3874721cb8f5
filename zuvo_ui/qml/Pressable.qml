import QtQuick
import Zuvo.Tokens

// The one interaction wrapper: press scale, hover brightening, keyboard activation, focus
// ring, hand cursor, minimum hit size and button semantics around its look (the first
// child). `enabled: false` is the surface without an action: it ignores pointer and keys,
// leaves the Tab chain, shows the default cursor and is announced disabled.
Item {
    id: root

    signal activated()

    default property alias content: look.data
    property int minSize: 44
    property bool enforceMinSize: false
    // Corner radius of the look, for the focus ring.
    property real radius: 0
    property string semanticLabel: ""
    property bool excludeSemantics: false
    property bool hoverEffect: false

    readonly property Item contentItem: look.children.length > 0 ? look.children[0] : null
    readonly property bool pressed: area.pressed && !area.dragged && enabled
    readonly property bool hovered: area.containsMouse && enabled
    readonly property bool focused: activeFocus

    // 1.04 under the pointer when hoverEffect is set, else 1; drawn as a colour matrix
    // where the scene graph has shaders.
    property real brightness: hoverEffect && hovered ? 1.04 : 1.0
    Behavior on brightness {
        NumberAnimation {
            duration: ZuvoMotion.respecting(150)
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZuvoMotion.easeOut
        }
    }
    readonly property real pressScale: look.scale

    readonly property real _lookWidth: contentItem && contentItem.implicitWidth > 0
                                       ? contentItem.implicitWidth : width
    readonly property real _lookHeight: contentItem && contentItem.implicitHeight > 0
                                        ? contentItem.implicitHeight : height

    implicitWidth: Math.max(contentItem ? contentItem.implicitWidth : 0,
                            enforceMinSize ? minSize : 0)
    implicitHeight: Math.max(contentItem ? contentItem.implicitHeight : 0,
                             enforceMinSize ? minSize : 0)

    activeFocusOnTab: enabled
    Accessible.role: enabled ? Accessible.Button : Accessible.StaticText
    Accessible.name: semanticLabel
    Accessible.focusable: enabled
    Accessible.onPressAction: if (root.enabled) root.activated()

    Keys.onPressed: event => {
        if (!root.enabled || event.isAutoRepeat)
            return;
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
        case Qt.Key_Select:
            event.accepted = true;
            root.activated();
            break;
        }
    }

    Item {
        id: look
        anchors.centerIn: parent
        width: root.enforceMinSize ? Math.min(root.width, root._lookWidth) : root.width
        height: root.enforceMinSize ? Math.min(root.height, root._lookHeight) : root.height
        scale: root.pressed ? 0.97 : 1.0
        Accessible.ignored: root.excludeSemantics
        Behavior on scale {
            NumberAnimation {
                duration: ZuvoMotion.respecting(120)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZuvoMotion.easeOut
            }
        }
        layer.enabled: root.brightness !== 1.0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ShaderEffect {
            property real brightness: root.brightness
            fragmentShader: "qrc:/qt/qml/Zuvo/Ui/shaders/brightness.frag.qsb"
        }
    }

    ZuvoFocusRing {
        anchors.fill: look
        focused: root.focused
        radius: root.radius
    }

    // Takes every press in its bounds; moving past the drag distance cancels the tap.
    MouseArea {
        id: area
        property point origin
        property bool dragged: false

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.enabled ? Qt.PointingHandCursor : undefined
        onPressed: mouse => {
            origin = Qt.point(mouse.x, mouse.y);
            dragged = false;
        }
        onPositionChanged: mouse => {
            if (pressed && !dragged) {
                const dx = mouse.x - origin.x;
                const dy = mouse.y - origin.y;
                dragged = Math.sqrt(dx * dx + dy * dy) > Qt.styleHints.startDragDistance;
            }
        }
        onReleased: mouse => {
            if (!dragged && containsMouse && root.enabled)
                root.activated();
            dragged = false;
        }
        onCanceled: dragged = false
    }
}
