pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens

// The one interaction wrapper: press scale, hover brightening, keyboard activation, focus
// ring, hand cursor, minimum hit size and button semantics around its look (the first
// child). `enabled: false` is the surface without an action: it ignores pointer and keys,
// leaves the Tab chain, shows the default cursor and is announced as a disabled button (a
// surface that is never an action says so through its own role or `Accessible.ignored`).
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

    // 1.04 under the pointer when hoverEffect is set, else 1, eased over 150 ms; drawn as a
    // colour matrix where the scene graph has shaders.
    property real brightness: 1.0
    readonly property real pressScale: look.scale

    // The easing of brightness and press scale is made on the first hover or press.
    readonly property real _brightnessGoal: hoverEffect && hovered ? 1.04 : 1.0
    readonly property real _scaleGoal: pressed ? 0.97 : 1.0
    property QtObject _motion: null
    on_BrightnessGoalChanged: if (_motion || brightness !== _brightnessGoal)
                                  _ease().brightness.glide(_brightnessGoal)
    on_ScaleGoalChanged: if (_motion || look.scale !== _scaleGoal)
                             _ease().scale.glide(_scaleGoal)
    function _ease() {
        if (!_motion)
            _motion = Qt.createComponent("PressMotion.qml").createObject(root, {
                surface: root,
                look: look
            });
        return _motion;
    }

    readonly property real _lookWidth: contentItem && contentItem.implicitWidth > 0
                                       ? contentItem.implicitWidth : width
    readonly property real _lookHeight: contentItem && contentItem.implicitHeight > 0
                                        ? contentItem.implicitHeight : height

    implicitWidth: Math.max(contentItem ? contentItem.implicitWidth : 0,
                            enforceMinSize ? minSize : 0)
    implicitHeight: Math.max(contentItem ? contentItem.implicitHeight : 0,
                             enforceMinSize ? minSize : 0)

    activeFocusOnTab: enabled
    // The ring is made when keyboard focus first arrives: most surfaces never get it.
    property Item _focusRing: null
    onActiveFocusChanged: {
        if (!activeFocus || _focusRing)
            return;
        _focusRing = Qt.createComponent("ZuvoFocusRing.qml").createObject(root, {
            focused: Qt.binding(() => root.focused),
            radius: Qt.binding(() => root.radius)
        });
        _focusRing.anchors.fill = lit;
        _focusRing.anchors.margins = lit.reach;
    }
    Accessible.role: Accessible.Button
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

    // Takes every press in its bounds that the look's own controls leave; moving past the
    // drag distance cancels the tap.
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

    // Above the press area, so buttons inside the look take their own presses. The brightened
    // layer reaches past the look: glows drawn around it are brightened, not cut square.
    Item {
        id: lit
        readonly property real reach: 48
        anchors.centerIn: parent
        width: look.width + 2 * reach
        height: look.height + 2 * reach
        layer.enabled: root.brightness !== 1.0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ShaderEffect {
            property real brightness: root.brightness
            fragmentShader: "qrc:/qt/qml/Zuvo/Ui/shaders/brightness.frag.qsb"
        }

        Item {
            id: look
            x: lit.reach
            y: lit.reach
            width: root.enforceMinSize ? Math.min(root.width, root._lookWidth) : root.width
            height: root.enforceMinSize ? Math.min(root.height, root._lookHeight) : root.height
            Accessible.ignored: root.excludeSemantics
        }
    }
}
