pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The price card: a range slider over the result's price span and two typed bounds. A drag
// applies when the thumb is let go; a typed bound on Enter or when both fields lose focus.
FacetPanel {
    id: root
    property PartsPage model

    readonly property real floor: model ? model.priceFloor : 0
    readonly property real ceiling: model ? model.priceCeiling : 0
    // What the card last took from the query and the facets (none yet while NaN).
    property real _takenStart: NaN
    property real _takenEnd: NaN
    property real _takenFloor: NaN
    property real _takenCeiling: NaN

    title: "محدودهٔ قیمت (تومان)"

    function _writeFields() {
        lower.text = root.model.priceText(slider.first.value);
        upper.text = root.model.priceText(slider.second.value);
    }
    function _fromQuery() {
        if (root.model.priceStart === _takenStart && root.model.priceEnd === _takenEnd
                && root.floor === _takenFloor && root.ceiling === _takenCeiling)
            return;
        _takenStart = root.model.priceStart;
        _takenEnd = root.model.priceEnd;
        _takenFloor = root.floor;
        _takenCeiling = root.ceiling;
        slider.from = root.floor;
        slider.to = root.ceiling;
        slider.setValues(root.model.priceStart, root.model.priceEnd);
        _writeFields();
    }
    function _commit() {
        root.model.commitPrice(slider.first.value, slider.second.value);
    }
    function _commitFields() {
        const range = root.model.commitPriceFields(lower.text, upper.text, slider.first.value,
                                                   slider.second.value);
        slider.setValues(range.start, range.end);
        _writeFields();
    }
    function _onFieldFocus() {
        if (!lower.activeFocus && !upper.activeFocus)
            _commitFields();
    }

    Component.onCompleted: _fromQuery()
    Connections {
        target: root.model
        function onFacetsChanged() { root._fromQuery(); }
    }

    RangeSlider {
        id: slider
        objectName: "priceSlider"
        Accessible.name: root.title
        width: parent.width
        height: 32
        padding: 8
        stepSize: (root.ceiling - root.floor) / 100
        snapMode: RangeSlider.SnapAlways

        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - 2.5
            width: slider.availableWidth
            height: 5
            Rectangle {
                anchors.fill: parent
                radius: 2.5
                color: ZuvoTheme.neutral.priceRule
            }
            Rectangle {
                x: Math.min(slider.first.visualPosition, slider.second.visualPosition) * parent.width
                width: Math.abs(slider.second.visualPosition - slider.first.visualPosition)
                       * parent.width
                height: parent.height
                radius: 2.5
                color: ZuvoTheme.colors.primary
            }
        }
        first.handle: PriceThumb {
            x: slider.leftPadding + slider.first.visualPosition * slider.availableWidth - width / 2
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            pressed: slider.first.pressed
        }
        second.handle: PriceThumb {
            x: slider.leftPadding + slider.second.visualPosition * slider.availableWidth - width / 2
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            pressed: slider.second.pressed
        }
        first.onMoved: root._writeFields()
        second.onMoved: root._writeFields()
        first.onPressedChanged: if (!first.pressed) root._commit()
        second.onPressedChanged: if (!second.pressed) root._commit()
    }

    Item { width: 1; height: 12 }

    Row {
        width: parent.width
        spacing: 8
        PriceField {
            id: lower
            objectName: "priceMin"
            width: (parent.width - 16 - to.width) / 2
            label: "کمترین قیمت"
            onSubmitted: root._commitFields()
            onFocusMoved: root._onFieldFocus()
        }
        ZuvoLabel {
            id: to
            text: "تا"
            anchors.verticalCenter: parent.verticalCenter
            style: ZuvoTheme.text.labelMedium.withColor(ZuvoTheme.neutral.secondaryText)
        }
        PriceField {
            id: upper
            objectName: "priceMax"
            width: (parent.width - 16 - to.width) / 2
            label: "بیشترین قیمت"
            onSubmitted: root._commitFields()
            onFocusMoved: root._onFieldFocus()
        }
    }
}
