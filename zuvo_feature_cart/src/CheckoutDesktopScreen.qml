pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Cart

// "/checkout".
Item {
    id: page

    required property CheckoutActions actions
    property zuvoFailure noFailure
    readonly property CheckoutController checkout: actions ? actions.checkout : null
    readonly property var checkoutState: checkout ? checkout.state : undefined

    function openForm(id) {
        const form = page.actions.addressForm(id);
        const sheet = sheetMaker.createObject(page, {form: form}) as AddressSheet;
        sheet.open();
    }
    Component {
        id: sheetMaker
        AddressSheet {}
    }

    CheckoutDesktopView {
        anchors.fill: parent
        checkoutState: page.checkoutState
        addresses: page.checkout ? page.checkout.addresses : null
        shippingMethods: page.checkout ? page.checkout.shippingMethods : null
        directGateways: page.checkout ? page.checkout.directGateways : null
        creditGateways: page.checkout ? page.checkout.creditGateways : null
        failure: page.actions ? page.actions.failure : page.noFailure
        onPay: page.actions.payNow()
        onSupport: page.actions.contactSupport()
        onRetry: page.checkout.requestRefresh()
        onSelectAddress: (id) => page.checkout.requestAddress(id)
        onSelectShipping: (code) => page.checkout.requestShipping(code)
        onSelectGateway: (id) => page.checkout.selectGateway(id)
        onUseWallet: (on) => page.checkout.requestWallet(on)
        onRemoveAddress: (id) => page.checkout.requestRemoveAddress(id)
        onAddAddress: page.openForm(undefined)
        onEditAddress: (id) => page.openForm(id)
    }

    Component.onCompleted: if (page.checkout) page.checkout.entered()
}
