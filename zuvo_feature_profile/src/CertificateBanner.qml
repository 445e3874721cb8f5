pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui

// The issued certificates: how many, the first one's course, and the way to them.
ZuvoCard {
    id: root

    signal opened()

    // The course titles of the issued certificates, in list order.
    property list<string> titles

    objectName: "certificateBanner"
    radius: 18
    padding: 18
    gradient: ZuvoTheme.gradients.darkHero

    RowLayout {
        width: parent.width
        spacing: 14

        Rectangle {
            implicitWidth: 52
            implicitHeight: 52
            radius: 14
            color: ZuvoTheme.neutral.whiteVeil12
            ZuvoIcon {
                anchors.centerIn: parent
                name: "school"
                size: 26
                color: ZuvoTheme.neutral.inverseInk
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 4
            ZuvoLabel {
                objectName: "bannerIssued"
                width: parent.width
                text: Fa.counted(root.titles.length, "گواهی") + " پایان دوره صادر شده است"
                style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.inverseInk)
            }
            ZuvoLabel {
                objectName: "bannerReady"
                width: parent.width
                elide: Text.ElideRight
                text: root.titles.length === 0 ? ""
                      : root.titles.length === 1 ? "«" + root.titles[0] + "» آمادهٔ دریافت است"
                      : "«" + root.titles[0] + "» و " + Fa.counted(root.titles.length - 1, "دورهٔ دیگر")
                style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.whiteVeil75)
            }
        }
        Pressable {
            id: open
            objectName: "openCertificates"
            radius: 12
            semanticLabel: "مشاهدهٔ گواهی‌ها"
            onActivated: root.opened()
            Rectangle {
                implicitWidth: openLabel.implicitWidth + 36
                implicitHeight: 44
                radius: 12
                color: ZuvoTheme.neutral.surface
                ZuvoShadow {
                    z: -1
                    anchors.fill: parent
                    radius: 12
                    shadow: ZuvoTheme.shadows.primaryGlowSm
                    opacity: open.hovered ? 1 : 0
                }
                ZuvoLabel {
                    id: openLabel
                    anchors.centerIn: parent
                    text: "مشاهدهٔ گواهی‌ها"
                    style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                           .withColor(ZuvoTheme.colors.navy)
                }
            }
        }
    }
}
