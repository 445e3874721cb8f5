pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Orders

// "رهگیری مرسوله": the carrier, the tracking code with its copy button and the time sent.
OrderSection {
    id: root

    property orderShipmentFace shipment

    // The copy button of the tracking code.
    signal copyRequested(string code)

    title: "رهگیری مرسوله"

    OrderField {
        width: parent.width
        label: "شرکت حمل"
        value: root.shipment.carrier
    }
    RowLayout {
        objectName: "trackingCode"
        visible: root.shipment.trackingCode !== ""
        width: parent.width
        spacing: 12

        ZuvoLabel {
            objectName: "trackingCodeLabel"
            text: "کد رهگیری"
            style: ZuvoTheme.text.labelLarge.withColor(ZuvoTheme.neutral.muted)
        }
        // Beside its label at the start; the free width follows it.
        PersianLtrText {
            objectName: "trackingCodeText"
            Layout.maximumWidth: implicitWidth
            Layout.fillWidth: true
            text: parent.visible ? root.shipment.trackingCode : ""
            style: ZuvoTheme.text.labelLarge.withWeight(Font.Bold)
        }
        Item {
            Layout.fillWidth: true
        }
        ZuvoIconButton {
            objectName: "copyTrackingCode"
            icon: "content_copy"
            size: 32
            tooltip: "کد رهگیری"
            onClicked: root.copyRequested(root.shipment.trackingCode)
        }
    }
    OrderField {
        visible: root.shipment.shipped
        width: parent.width
        label: "ارسال شد"
        value: visible ? FaDate.full(root.shipment.shippedAt) : ""
    }
}
