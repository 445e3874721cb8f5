pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support

// The contact details: shimmering while they load, the failure with a retry, else the
// info card and the social links.
Item {
    id: root

    signal retry()
    signal openLink(string link)
    signal launch(string uri)

    property contactDetailsState details
    property RowList rows
    property RowList socials
    readonly property bool hasRows: details.loaded

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 16

        // Loading.
        ZuvoCard {
            objectName: "asideSkeleton"
            visible: !root.hasRows && root.details.loading
            width: parent.width
            padding: 16
            Column {
                width: parent.width
                spacing: 16
                Repeater {
                    model: 3
                    Item {
                        width: parent.width
                        height: 40
                        Shimmer {
                            id: square
                            anchors.left: parent.left
                            width: 40
                            height: 40
                            radius: 10
                        }
                        Shimmer {
                            anchors.left: square.right
                            anchors.leftMargin: 12
                            y: 4
                            width: parent.width * 0.35
                            height: 10
                            radius: 5
                        }
                        Shimmer {
                            anchors.left: square.right
                            anchors.leftMargin: 12
                            y: 24
                            width: parent.width * 0.6
                            height: 12
                            radius: 6
                        }
                    }
                }
            }
        }
        ZuvoCard {
            visible: !root.hasRows && root.details.loading
            width: parent.width
            padding: 16
            Shimmer {
                width: parent.width
                height: 120
                radius: 12
            }
        }

        // Failed.
        ZuvoCard {
            id: failureCard
            objectName: "asideFailure"
            visible: !root.hasRows && !root.details.loading
            width: parent.width
            padding: 16
            Column {
                id: failureBox
                width: parent.width
                Repeater {
                    model: failureCard.visible ? 1 : 0
                    FailureView {
                        width: failureBox.width
                        failure: root.details.failure
                        retry: true
                        onRetried: root.retry()
                    }
                }
            }
        }

        // The details.
        ZuvoCard {
            objectName: "infoCard"
            visible: root.hasRows
            width: parent.width
            padding: 8
            Column {
                id: infoRows
                width: parent.width
                Repeater {
                    model: root.rows
                    ContactInfoRow {
                        width: infoRows.width
                        onOpenLink: (link) => root.openLink(link)
                        onLaunch: (uri) => root.launch(uri)
                    }
                }
            }
        }

        ZuvoCard {
            objectName: "socialsCard"
            visible: root.hasRows && root.socials !== null && root.socials.count > 0
            width: parent.width
            padding: 16
            Column {
                width: parent.width
                spacing: 14
                ZuvoLabel {
                    width: parent.width
                    text: "ما را دنبال کنید"
                    style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                }
                Grid {
                    id: grid
                    width: parent.width
                    columns: 2
                    rowSpacing: 10
                    columnSpacing: 10
                    Repeater {
                        model: root.socials
                        SocialTile {
                            id: tile
                            width: (grid.width - 10) / 2
                            onTapped: root.openLink(tile.url)
                        }
                    }
                }
            }
        }
    }
}
