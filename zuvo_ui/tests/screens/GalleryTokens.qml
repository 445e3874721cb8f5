pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui

// The tokens at a glance: palettes, status tints, text styles, shadows, gradients, the mark.
Rectangle {
    id: page
    color: ZuvoTheme.neutral.page
    implicitHeight: column.implicitHeight + 64

    readonly property list<string> fields: ["primary", "primaryDark", "primaryDeep", "primaryLight",
        "primarySoft", "primaryTint", "navy", "navyLight", "ink", "info", "infoBg"]
    readonly property list<string> words: ["success", "danger", "warning", "info", "purple", "other"]
    readonly property list<string> wordLabels: ["موفق", "خطر", "هشدار", "اطلاع", "بنفش", "خنثی"]
    readonly property list<string> styles: ["displayLarge", "headlineLarge", "headlineSmall", "titleMedium",
        "titleSmall", "bodyLarge", "labelLarge", "labelSmall"]
    readonly property list<string> shadowNames: ["card", "cardRaised", "liftHover", "panel", "stickyAside",
        "player", "mediaDisc", "primaryGlowSm", "primaryGlowMd", "primaryGlowLg"]
    readonly property list<string> gradientNames: ["primaryAction", "darkHero", "progressFill", "warmPanel",
        "playerOverlay", "playerBackdrop", "mediaPlaceholder"]

    component Heading: ZuvoLabel {
        width: parent.width
        style: ZuvoTheme.text.headlineSmall
    }
    component Caption: ZuvoLabel {
        style: ZuvoTheme.text.labelSmall.latin().withColor(ZuvoTheme.neutral.muted)
    }

    Column {
        id: column
        x: 32
        y: 32
        width: page.width - 64
        spacing: 28

        Heading { text: "پالت‌ها" }
        Repeater {
            model: ZuvoTheme.palettes
            delegate: Row {
                id: paletteRow
                required property zuvoPalette modelData
                anchors.left: parent.left
                spacing: 12
                ZuvoLabel {
                    width: 150
                    anchors.verticalCenter: parent.verticalCenter
                    text: paletteRow.modelData.label
                    style: ZuvoTheme.text.titleSmall
                }
                Repeater {
                    model: page.fields
                    delegate: Column {
                        id: swatch
                        required property string modelData
                        spacing: 4
                        ZuvoSurface {
                            width: 92
                            height: 40
                            radius: 8
                            color: paletteRow.modelData.colors[swatch.modelData]
                            borderColor: ZuvoTheme.neutral.hairline
                            borderWidth: 1
                        }
                        Caption { text: swatch.modelData }
                    }
                }
            }
        }

        Heading { text: "رنگ‌های وضعیت" }
        Row {
            anchors.left: parent.left
            spacing: 12
            Repeater {
                model: page.words.length
                delegate: ZuvoSurface {
                    id: word
                    required property int index
                    readonly property zuvoStatusStyle tint: ZuvoTheme.colors.tint(page.words[index])
                    radius: 8
                    padding: 10
                    color: tint.background
                    ZuvoLabel {
                        text: page.wordLabels[word.index] + " · " + page.words[word.index]
                        style: ZuvoTheme.text.labelLarge.withColor(word.tint.foreground)
                    }
                }
            }
        }

        Heading { text: "سبک‌های متن" }
        Grid {
            anchors.left: parent.left
            columns: 2
            columnSpacing: 24
            rowSpacing: 6
            Repeater {
                model: page.styles
                delegate: Row {
                    id: styleRow
                    required property string modelData
                    spacing: 16
                    Caption {
                        width: 110
                        anchors.verticalCenter: parent.verticalCenter
                        text: styleRow.modelData
                    }
                    ZuvoLabel {
                        text: "یادگیری زبان فارسی با ۱۲۳ درس"
                        style: ZuvoTheme.text[styleRow.modelData]
                    }
                }
            }
        }
        Row {
            anchors.left: parent.left
            spacing: 16
            ZuvoLabel {
                text: "کد تخفیف:"
                style: ZuvoTheme.text.bodyMedium
            }
            ZuvoLabel {
                text: "ZUVO-2025 · https://zuvo.example"
                style: ZuvoTheme.text.bodyMedium.latin().withColor(ZuvoTheme.colors.primaryDeep)
            }
        }

        Heading { text: "سایه‌ها" }
        Flow {
            width: parent.width
            spacing: 36
            Repeater {
                model: page.shadowNames
                delegate: ZuvoSurface {
                    id: shadowed
                    required property string modelData
                    width: 200
                    height: 72
                    radius: 16
                    color: ZuvoTheme.neutral.surface
                    shadow: ZuvoTheme.shadows[modelData]
                    Caption {
                        anchors.centerIn: parent
                        text: shadowed.modelData
                    }
                }
            }
        }

        Heading { text: "گرادیان‌ها" }
        Row {
            anchors.left: parent.left
            spacing: 16
            Repeater {
                model: page.gradientNames
                delegate: Column {
                    id: graded
                    required property string modelData
                    spacing: 4
                    ZuvoSurface {
                        width: 164
                        height: 80
                        radius: 13
                        gradient: ZuvoTheme.gradients[graded.modelData]
                    }
                    Caption { text: graded.modelData }
                }
            }
        }

        Heading { text: "نشان" }
        Row {
            anchors.left: parent.left
            spacing: 24
            ZuvoSurface {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 9
                gradient: ZuvoTheme.gradients.primaryAction
                shadow: ZuvoTheme.shadows.primaryGlowSm
                ZuvoMark {
                    anchors.centerIn: parent
                    size: 20
                }
            }
            ZuvoMark {
                size: 96
                color: ZuvoTheme.colors.navy
            }
            ZuvoIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "star"
                size: 32
                color: ZuvoTheme.colors.primary
            }
            ZuvoIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "shopping_cart"
                size: 32
            }
        }
    }
}
