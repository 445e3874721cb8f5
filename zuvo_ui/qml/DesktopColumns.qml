pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A page's main column and aside: side by side (the main column at the start edge,
// scrolling on its own) or stacked in one scroll view.
Item {
    id: root
    property Item main
    property Item aside
    property real asideWidth: 300
    property bool stacked: false
    property real gap: 20
    property bool asideFirst: false
    readonly property alias mainScroll: mainScroll

    readonly property real _lane: stacked ? mainBar.lane : Math.min(gap, mainBar.lane)
    readonly property real _contentStart: mainBar.mirrored ? _lane : 0
    readonly property Item _first: stacked && asideFirst ? aside : main
    readonly property Item _second: stacked && asideFirst ? main : aside

    Flickable {
        id: mainScroll
        objectName: "mainScroll"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // Side by side, the bar's lane lies in the gap; stacked, the content leaves it free.
        width: root.stacked ? root.width
                            : Math.max(0, root.width - root.gap - root.asideWidth + root._lane)
        contentWidth: width
        contentHeight: root.stacked
                       ? (root._first ? root._first.implicitHeight : 0) + root.gap
                         + (root._second ? root._second.implicitHeight : 0)
                       : (root.main ? root.main.implicitHeight : 0)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ShellScrollBar { id: mainBar }
    }

    Flickable {
        id: asideScroll
        objectName: "asideScroll"
        visible: !root.stacked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.asideWidth
        contentWidth: width
        contentHeight: root.aside ? root.aside.implicitHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }

    function _place() {
        if (!main || !aside)
            return;
        if (stacked) {
            _first.parent = mainScroll.contentItem;
            _second.parent = mainScroll.contentItem;
        } else {
            main.parent = mainScroll.contentItem;
            aside.parent = asideScroll.contentItem;
        }
    }
    onStackedChanged: _place()
    onAsideFirstChanged: _place()
    onMainChanged: _place()
    onAsideChanged: _place()
    Component.onCompleted: _place()

    Binding { target: root.main; property: "width"; value: mainScroll.width - root._lane; when: root.main !== null }
    Binding { target: root.main; property: "x"; value: root._contentStart; when: root.main !== null }
    Binding {
        target: root.aside
        property: "x"
        value: root.stacked ? root._contentStart : 0
        when: root.aside !== null
    }
    Binding { target: root.main; property: "height"; value: root.main ? root.main.implicitHeight : 0; when: root.main !== null }
    Binding {
        target: root.aside
        property: "width"
        value: root.stacked ? mainScroll.width - root._lane : root.asideWidth
        when: root.aside !== null
    }
    Binding { target: root.aside; property: "height"; value: root.aside ? root.aside.implicitHeight : 0; when: root.aside !== null }
    Binding { target: root._first; property: "y"; value: 0; when: root._first !== null }
    Binding {
        target: root._second
        property: "y"
        value: root.stacked && root._first ? root._first.implicitHeight + root.gap : 0
        when: root._second !== null
    }
}
