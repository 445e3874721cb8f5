pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Cart

// "/checkout".
Item {
    id: page

    required property CheckoutPage actions

    function openForm(form: AddressForm) {
        const sheet = sheetMaker.createObject(page, {form: form}) as AddressSheet;
        sheet.open();
    }
    Component {
        id: sheetMaker
        AddressSheet {}
    }

    CheckoutDesktopView {
        anchors.fill: parent
        status: page.actions.status
        addresses: page.actions.addresses
        shippingMethods: page.actions.shippingMethods
        directGateways: page.actions.directGateways
        creditGateways: page.actions.creditGateways
        failure: page.actions.failure
        onPay: page.actions.payNow()
        onSupport: page.actions.contactSupport()
        onRetry: page.actions.retry()
        onSelectAddress: (id) => page.actions.selectAddress(id)
        onSelectShipping: (code) => page.actions.selectShipping(code)
        onSelectGateway: (id) => page.actions.selectGateway(id)
        onUseWallet: (on) => page.actions.useWallet(on)
        onRemoveAddress: (id) => page.actions.removeAddress(id)
        onAddAddress: page.openForm(page.actions.newAddressForm())
        onEditAddress: (id) => page.openForm(page.actions.addressForm(id))
    }

    Component.onCompleted: page.actions.entered()
}
