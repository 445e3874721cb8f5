pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Parts

// The filter column: search, categories, brands, price and stock, each in its own card.
// Every change goes to the page's model as a new query; the search text is debounced there.
Column {
    id: root
    property PartsPage model

    spacing: 14

    FacetPanel {
        id: searchCard
        width: root.width
        // The field's text: the query's search unless the user is typing.
        property string typed: root.model.searchText

        Connections {
            target: root.model
            function onFacetsChanged() {
                if (!field.input.activeFocus && searchCard.typed !== root.model.searchText)
                    searchCard.typed = root.model.searchText;
            }
        }
        ZuvoSearchField {
            id: field
            objectName: "partsSearch"
            width: parent.width
            hint: "جستجوی نام یا کد قطعه…"
            text: searchCard.typed
            clearable: searchCard.typed !== ""
            onEdited: text => {
                searchCard.typed = text;
                root.model.search(text);
            }
            onCleared: {
                searchCard.typed = "";
                root.model.clearSearch();
            }
        }
    }

    FacetPanel {
        width: root.width
        Item {
            width: parent.width
            height: Math.max(categoryTitle.implicitHeight, summary.implicitHeight)
            ZuvoLabel {
                id: categoryTitle
                anchors.left: parent.left
                text: "دسته‌بندی"
                style: ZuvoTheme.text.titleSmall.withSize(14).withWeight(Font.Bold)
                       .withColor(ZuvoTheme.colors.ink)
            }
            ZuvoLabel {
                id: summary
                objectName: "treeSummary"
                anchors.right: parent.right
                anchors.verticalCenter: categoryTitle.verticalCenter
                text: root.model.treeSummary
                style: ZuvoTheme.text.labelMedium.withSize(10.5).withWeight(Font.Bold)
                       .withColor(ZuvoTheme.neutral.facetCount)
            }
        }
        Item { width: 1; height: 12 }
        FacetRow {
            objectName: "allParts"
            width: parent.width
            title: "همهٔ قطعات و ابزار"
            count: root.model.partsSum
            selected: root.model.allSelected
            semanticLabel: title
            onTapped: root.model.selectAll()
        }
        Repeater {
            model: root.model.groups
            Column {
                id: group
                required property string key
                required property string title
                required property int count
                required property bool selected
                required property string semantic
                required property bool hasChildren
                width: parent ? parent.width : 0
                FacetRow {
                    objectName: "group:" + group.key
                    width: parent.width
                    title: group.title
                    count: group.count
                    selected: group.selected
                    expanded: group.hasChildren ? (selected ? 1 : 0) : -1
                    semanticLabel: group.semantic
                    onTapped: root.model.selectGroup(group.key)
                }
                Item {
                    visible: group.selected && group.hasChildren
                    width: parent.width
                    height: visible ? subs.height + 8 : 0
                    Rectangle {
                        anchors.left: parent.left
                        y: 2
                        width: 1.5
                        height: subs.height
                        color: ZuvoTheme.neutral.ruleSoft
                    }
                    Column {
                        id: subs
                        y: 2
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        anchors.right: parent.right
                        Repeater {
                            // The sub-categories of the selected category.
                            model: group.selected ? root.model.subs : null
                            FacetRow {
                                id: subRow
                                required property string key
                                required property string semantic
                                required title
                                required count
                                required selected
                                objectName: "sub:" + key
                                width: subs.width
                                sub: true
                                semanticLabel: semantic
                                onTapped: root.model.selectSub(subRow.key)
                            }
                        }
                    }
                }
            }
        }
    }

    FacetPanel {
        visible: brandRows.count > 0
        width: root.width
        title: "برند"
        Repeater {
            id: brandRows
            model: root.model.brands
            ShellTappable {
                id: brandRow
                required property string key
                required property string title
                required property int count
                required property bool selected
                required property string semantic
                objectName: "brand:" + key
                width: parent ? parent.width : 0
                implicitHeight: 30
                radius: 8
                semanticLabel: semantic
                Accessible.role: Accessible.CheckBox
                Accessible.name: semantic
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onToggleAction: root.model.toggleBrand(key)
                onTapped: root.model.toggleBrand(key)
                Item {
                    width: brandRow.width
                    implicitHeight: 30
                    Rectangle {
                        id: box
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        radius: 6
                        color: brandRow.selected ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.surface
                        border.width: 1.6
                        border.color: brandRow.selected || brandRow.hovered
                                      ? ZuvoTheme.colors.primary : ZuvoTheme.neutral.checkOff
                        Behavior on color { ColorAnimation { duration: ZuvoMotion.respecting(150) } }
                        ZuvoIcon {
                            anchors.centerIn: parent
                            visible: brandRow.selected
                            name: "check"
                            size: 13
                            color: ZuvoTheme.neutral.navyInk
                        }
                    }
                    ZuvoLabel {
                        anchors.left: box.right
                        anchors.leftMargin: 10
                        anchors.right: brandCount.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: brandRow.title
                        elide: Text.ElideRight
                        style: ZuvoTheme.text.bodyMedium.latin().withSize(12.5)
                               .withWeight(brandRow.selected ? Font.Bold : Font.Normal)
                               .withColor(ZuvoTheme.colors.ink)
                    }
                    ZuvoLabel {
                        id: brandCount
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: Fa.number(brandRow.count)
                        style: ZuvoTheme.text.labelMedium.withSize(11).withWeight(Font.Bold)
                               .withColor(ZuvoTheme.neutral.faint)
                    }
                }
            }
        }
    }

    Column {
        visible: root.model.showPrice
        width: root.width
        Repeater {
            model: root.model.showPrice ? 1 : 0
            PartsPricePanel {
                width: root.width
                model: root.model
            }
        }
    }

    FacetPanel {
        width: root.width
        title: "وضعیت"
        Row {
            objectName: "inStockRow"
            // Full width, so that the row starts at the card's start edge.
            width: parent.width
            spacing: 10
            ZuvoToggle {
                objectName: "inStockToggle"
                value: root.model.inStockOnly
                label: "فقط کالاهای موجود"
                anchors.verticalCenter: parent.verticalCenter
                onToggled: value => root.model.setInStock(value)
            }
            ZuvoLabel {
                text: "فقط کالاهای موجود"
                anchors.verticalCenter: parent.verticalCenter
                style: ZuvoTheme.text.bodyMedium.withSize(12.5).withColor(ZuvoTheme.colors.ink)
            }
        }
    }
}
