pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Profile

// The learner's certificates with their serials, issue dates and PDF downloads.
Item {
    id: root

    signal refreshRequested()
    signal downloadRequested(string serial)
    signal courseOpened(string slug)
    signal browseRequested()
    signal signInRequested()

    property certificatesState certificatesState
    // The rows of CertificatesController's `items`.
    property alias certificates: rows.model
    property bool canDownload: false
    // The serial being downloaded; empty when none.
    property string downloading
    // The last failed download's serial and message.
    property string errorSerial
    property string errorMessage

    readonly property bool loading: certificatesState.loading
    readonly property bool failed: !loading && !certificatesState.failure.isNone
    readonly property bool empty: !loading && rows.count === 0

    Column {
        objectName: "certificatesSkeleton"
        visible: root.loading
        width: parent.width
        spacing: 10
        Shimmer {
            width: 220
            height: 20
            anchors.left: parent.left
        }
        Repeater {
            model: 3
            Shimmer {
                width: parent.width
                height: 76
            }
        }
    }

    Flickable {
        id: scroller
        visible: !root.loading
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ShellScrollBar {}

        Column {
            id: column
            width: scroller.width
            spacing: 14

            RowLayout {
                width: parent.width
                ZuvoLabel {
                    objectName: "certificatesHeld"
                    Layout.fillWidth: true
                    text: Fa.counted(rows.count, "گواهی صادرشده")
                    style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold).withColor(ZuvoTheme.neutral.muted)
                }
                ZuvoButton {
                    objectName: "refreshCertificates"
                    label: "بازخوانی"
                    icon: "refresh"
                    variant: ZuvoButton.Text
                    size: ZuvoButton.Compact
                    onClicked: root.refreshRequested()
                }
            }

            Column {
                visible: !root.loading && !root.failed && rows.count > 0
                width: parent.width
                spacing: 10
                Repeater {
                    id: rows
                    Column {
                        id: entry
                        required property string serial
                        required property string courseTitle
                        required property string holderName
                        required property string courseSlug
                        required property string issuedOnJalali
                        required property bool revoked
                        required property string revocationReason
                        required property bool downloadable
                        readonly property string note: root.errorSerial === entry.serial
                                                       ? root.errorMessage
                                                       : entry.revocationReason
                        objectName: "certificate:" + entry.serial
                        width: parent.width
                        spacing: 6

                        // The card takes the taps around the content; the button above it
                        // keeps its own.
                        Item {
                            width: parent.width
                            implicitHeight: cells.implicitHeight + 28

                            ZuvoCard {
                                id: card
                                anchors.fill: parent
                                tappable: true
                                radius: 15
                                semanticLabel: entry.courseTitle
                                onTapped: root.courseOpened(entry.courseSlug)
                            }

                            RowLayout {
                                id: cells
                                x: 14
                                y: 14 + card.offset
                                width: parent.width - 28
                                spacing: 14

                                Rectangle {
                                    implicitWidth: 42
                                    implicitHeight: 42
                                    radius: 12
                                    color: entry.revoked ? ZuvoTheme.neutral.starEmptyDisplay : ZuvoTheme.neutral.successBg
                                    ZuvoIcon {
                                        anchors.centerIn: parent
                                        name: entry.revoked ? "remove_moderator"
                                                                      : "workspace_premium"
                                        size: 22
                                        color: entry.revoked ? ZuvoTheme.neutral.muted : ZuvoTheme.neutral.success
                                    }
                                }
                                Column {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 5
                                    spacing: 2
                                    ZuvoLabel {
                                        width: parent.width
                                        text: entry.courseTitle
                                        maximumLineCount: 2
                                        wrapMode: Text.WordWrap
                                        elide: Text.ElideRight
                                        style: ZuvoTheme.text.titleSmall.withWeight(Font.Bold)
                                    }
                                    ZuvoLabel {
                                        width: parent.width
                                        text: entry.holderName
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                                    }
                                }
                                Column {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 3
                                    spacing: 2
                                    ZuvoLabel {
                                        width: parent.width
                                        text: "شمارهٔ گواهی"
                                        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                                    }
                                    PersianLtrText {
                                        objectName: "serial"
                                        anchors.right: parent.right
                                        text: entry.serial
                                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                                    }
                                }
                                Column {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 3
                                    spacing: 2
                                    ZuvoLabel {
                                        width: parent.width
                                        text: "تاریخ صدور"
                                        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                                    }
                                    ZuvoLabel {
                                        objectName: "issuedOn"
                                        width: parent.width
                                        text: PersianDigits.fa(entry.issuedOnJalali)
                                        style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
                                    }
                                }
                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 4
                                    implicitHeight: action.implicitHeight

                                    ZuvoBadge {
                                        objectName: "revokedBadge"
                                        visible: entry.revoked
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        label: "باطل شده"
                                        statusStyle: ZuvoTheme.colors.tint("danger")
                                    }
                                    ZuvoButton {
                                        id: action
                                        objectName: "download"
                                        readonly property bool running: root.downloading
                                                                        === entry.serial
                                        visible: !entry.revoked
                                                 && entry.downloadable && root.canDownload
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        variant: ZuvoButton.Outlined
                                        size: ZuvoButton.Compact
                                        // The kit's busy face drops the label; this one
                                        // keeps it.
                                        icon: running ? "downloading" : "download"
                                        label: running ? "در حال دریافت…" : "دریافت گواهی"
                                        enabled: !running
                                        onClicked: root.downloadRequested(entry.serial)
                                    }
                                    ZuvoLabel {
                                        objectName: "noDownload"
                                        visible: !entry.revoked
                                                 && entry.downloadable && !root.canDownload
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        horizontalAlignment: Text.AlignRight
                                        wrapMode: Text.WordWrap
                                        text: "دریافت گواهی روی این دستگاه در دسترس نیست"
                                        style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.muted)
                                    }
                                }
                            }
                        }
                        ZuvoLabel {
                            objectName: "note"
                            visible: entry.note !== ""
                            width: parent.width
                            leftPadding: 14
                            rightPadding: 14
                            wrapMode: Text.WordWrap
                            text: entry.note
                            style: ZuvoTheme.text.labelSmall.withColor(ZuvoTheme.neutral.danger)
                        }
                    }
                }
            }

            Item {
                visible: root.failed || root.empty
                width: parent.width
                height: Math.max(scroller.height - 60, single.implicitHeight)
                Item {
                    id: single
                    anchors.centerIn: parent
                    width: Math.min(520, parent.width)
                    implicitHeight: root.failed && !root.certificatesState.sessionExpired
                                    ? failure.implicitHeight : emptyState.implicitHeight
                    height: implicitHeight

                    EmptyState {
                        id: emptyState
                        objectName: "certificatesEmpty"
                        readonly property bool signIn: root.failed
                                                       && root.certificatesState.sessionExpired
                        visible: !root.failed || signIn
                        width: parent.width
                        icon: signIn ? "lock_outline" : "workspace_premium"
                        title: signIn ? "برای دیدن گواهی‌هایتان دوباره وارد شوید"
                               : "هنوز گواهی‌ای نگرفته‌اید.\nبا تمام کردن دوره و قبولی در آزمون‌هایش، گواهی صادر می‌شود."
                        actionLabel: signIn ? "ورود" : "دیدن دوره‌ها"
                        onActionTriggered: signIn ? root.signInRequested() : root.browseRequested()
                    }
                    FailureView {
                        id: failure
                        visible: root.failed && !emptyState.signIn
                        width: parent.width
                        failure: root.certificatesState.failure
                        retry: true
                        onRetried: root.refreshRequested()
                    }
                }
            }
        }
    }
}
