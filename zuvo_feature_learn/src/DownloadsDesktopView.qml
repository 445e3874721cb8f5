pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Learn

// The lessons kept on this machine: the space they take against the cap, the cap choices,
// and one row per copy. Removing asks nothing.
Item {
    id: root

    signal opened(string courseSlug, double lessonId)
    signal removed(double lessonId)
    signal removedAll()
    signal capChosen(int index)

    property downloadsSummary summary
    // DownloadRow values.
    property RowList rows
    readonly property bool loading: summary.loading
    readonly property color danger: ZuvoTheme.neutral.danger

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.height + 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar {}

        Item {
            id: body
            // Room for the scroll bar at the end edge.
            x: LayoutMirroring.enabled ? 14 : 0
            width: scroller.width - 14
            height: root.loading ? placeholder.height : content.height

            Column {
                id: placeholder
                objectName: "downloadsLoading"
                visible: root.loading
                width: parent.width
                spacing: 12
                Shimmer { width: parent.width; height: 196 }
                Shimmer { width: parent.width; height: 72 }
                Shimmer { width: parent.width; height: 72 }
            }

            Column {
                id: content
                visible: !root.loading
                width: parent.width
                spacing: 16

                ZuvoCard {
                    objectName: "meter"
                    width: parent.width
                    bordered: true
                    padding: 18

                    Column {
                        width: parent.width
                        spacing: 10

                        Item {
                            width: parent.width
                            height: Math.max(usage.height, removeAll.height)
                            Column {
                                id: usage
                                anchors.left: parent.left
                                anchors.right: removeAll.visible ? removeAll.left : parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                ZuvoLabel {
                                    width: parent.width
                                    text: "فضای اشغال‌شده"
                                    style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                                }
                                ZuvoLabel {
                                    objectName: "usedOfCap"
                                    width: parent.width
                                    text: root.summary.used
                                    style: ZuvoTheme.text.titleMedium.withWeight(700)
                                           .withColor(root.summary.overCap
                                                      ? root.danger : ZuvoTheme.colors.ink)
                                }
                            }
                            ZuvoButton {
                                id: removeAll
                                objectName: "removeAll"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.summary.hasCopies
                                label: "حذف همه"
                                variant: ZuvoButton.Text
                                size: ZuvoButton.Compact
                                onClicked: root.removedAll()
                            }
                        }
                        ZuvoProgressBar {
                            objectName: "usedBar"
                            width: parent.width
                            height: 8
                            radius: 8
                            value: root.summary.fill
                            semanticLabel: "فضای اشغال‌شده"
                        }
                        ZuvoLabel {
                            objectName: "held"
                            width: parent.width
                            text: root.summary.held
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.secondaryText)
                        }
                        ZuvoLabel {
                            objectName: "overCapWarning"
                            visible: root.summary.overCap
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "فضای اشغال‌شده از سقف تعیین‌شده بیشتر است"
                            style: ZuvoTheme.text.labelLarge.withColor(root.danger)
                        }
                        ZuvoLabel {
                            objectName: "lowSpaceWarning"
                            visible: root.summary.lowSpace
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "فضای دستگاه رو به اتمام است"
                            style: ZuvoTheme.text.labelLarge.withColor(root.danger)
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: ZuvoTheme.neutral.hairline
                        }
                        ZuvoLabel {
                            width: parent.width
                            text: "سقف فضای دانلود"
                            style: ZuvoTheme.text.titleSmall
                        }
                        ZuvoLabel {
                            objectName: "capNote"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "وقتی از این مقدار بگذرید، قدیمی‌ترین دانلودها پاک می‌شوند."
                            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                        }
                        ZuvoChipRow {
                            objectName: "capChips"
                            width: parent.width
                            labels: root.summary.capLabels
                            selectedIndex: root.summary.selectedCap
                            enabled: root.summary.capSettable
                            onSelected: (index) => root.capChosen(index)
                        }
                    }
                }

                Item {
                    visible: !root.summary.hasCopies
                    width: parent.width
                    height: empty.height
                    EmptyState {
                        id: empty
                        objectName: "downloadsEmpty"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(parent.width, 520)
                        icon: "download_done"
                        title: "هنوز درسی دانلود نشده است\nبرای تماشای بدون اینترنت، از صفحهٔ درس دکمهٔ دانلود را بزنید."
                    }
                }

                Column {
                    objectName: "copies"
                    visible: root.summary.hasCopies
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: root.rows
                        ZuvoCard {
                            id: row
                            required property int index
                            required property double lessonId
                            required property string courseSlug
                            required property string lessonTitle
                            required property string courseTitle
                            required property string size
                            required property bool failed
                            required property bool openable
                            objectName: "copy" + index
                            width: parent.width
                            bordered: true
                            tappable: openable
                            semanticLabel: lessonTitle
                            onTapped: root.opened(courseSlug, lessonId)

                            Item {
                                width: parent.width
                                implicitHeight: Math.max(texts.height, 44)
                                Column {
                                    id: texts
                                    anchors.left: parent.left
                                    anchors.right: side.left
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 3
                                    ZuvoLabel {
                                        width: parent.width
                                        text: row.lessonTitle
                                        style: ZuvoTheme.text.titleSmall
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                    ZuvoLabel {
                                        width: parent.width
                                        text: row.courseTitle
                                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                    ZuvoLabel {
                                        objectName: "copyStatus"
                                        visible: row.failed
                                        width: parent.width
                                        text: "دانلود ناتمام — دوباره تلاش کنید"
                                        style: ZuvoTheme.text.labelLarge.withColor(root.danger)
                                    }
                                }
                                Row {
                                    id: side
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 12
                                    ZuvoLabel {
                                        objectName: "copySize"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: row.size
                                        style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.secondaryText)
                                    }
                                    ZuvoIconButton {
                                        objectName: "removeCopy"
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: "delete_outline"
                                        tooltip: "حذف دانلود"
                                        color: root.danger
                                        onClicked: root.removed(row.lessonId)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
