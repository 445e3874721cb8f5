pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Zuvo.Tokens
import Zuvo.Desktop

// One navigator's pages: follows the model's steps, every one with the page transition.
T.StackView {
    id: outlet

    required property NavigatorModel navigator
    readonly property int duration: ZuvoMotion.respecting(180)

    Component {
        id: routedPage
        RoutedPage {}
    }

    function _pages() {
        const items = [];
        const pages = navigator.pages;
        for (let i = 0; i < pages.length; ++i)
            items.push(routedPage, {entry: pages[i]});
        return items;
    }

    function _follow(step) {
        const pages = navigator.pages;
        const top = pages[pages.length - 1];
        switch (step) {
        case NavigatorModel.Push:
            push(routedPage, {entry: top});
            break;
        case NavigatorModel.Pop:
            pop(get(pages.length - 1, T.StackView.ForceLoad));
            break;
        case NavigatorModel.Replace:
            replace(routedPage, {entry: top});
            break;
        case NavigatorModel.ReplaceAll:
            if (pages.length === 0)
                clear();
            else
                replace(null, _pages());
            break;
        }
    }

    Component.onCompleted: {
        if (navigator.pages.length > 0)
            push(_pages(), T.StackView.Immediate);
    }

    Connections {
        target: outlet.navigator
        function onChanged(step) {
            outlet._follow(step);
        }
    }

    pushEnter: Transition {
        NumberAnimation { property: "inProgress"; from: 0; to: 1; duration: outlet.duration }
    }
    pushExit: Transition {
        NumberAnimation { property: "outProgress"; from: 0; to: 1; duration: outlet.duration }
    }
    popEnter: Transition {
        NumberAnimation { property: "outProgress"; from: 1; to: 0; duration: outlet.duration }
    }
    popExit: Transition {
        NumberAnimation { property: "inProgress"; from: 1; to: 0; duration: outlet.duration }
    }
    replaceEnter: Transition {
        NumberAnimation { property: "inProgress"; from: 0; to: 1; duration: outlet.duration }
    }
    replaceExit: Transition {
        NumberAnimation { property: "outProgress"; from: 0; to: 1; duration: outlet.duration }
    }
}
