pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Feature.Cart

// "/addresses".
Item {
    id: page

    required property AddressBookPage actions

    function openForm(form: AddressForm) {
        const sheet = sheetMaker.createObject(page, {form: form}) as AddressSheet;
        sheet.open();
    }

    Component {
        id: sheetMaker
        AddressSheet {}
    }

    AddressBookView {
        anchors.fill: parent
        status: page.actions.status
        rows: page.actions.rows
        failure: page.actions.failure
        onBack: page.actions.back()
        onSignIn: page.actions.signIn()
        onRefresh: page.actions.refresh()
        onAdd: page.openForm(page.actions.newAddressForm())
        onEdit: (id) => page.openForm(page.actions.addressForm(id))
        onRemove: (id) => page.actions.remove(id)
    }
}
