pragma ComponentBehavior: Bound

import QtQuick
import Zuvo.Ui
import Zuvo.Feature.Cart

// "/addresses".
Item {
    id: page

    required property AddressBookActions actions
    property zuvoFailure noFailure
    readonly property AddressBookController book: actions ? actions.book : null

    function openForm(id) {
        const form = page.actions.addressForm(id);
        const sheet = sheetMaker.createObject(page, {form: form}) as AddressSheet;
        sheet.open();
    }

    Component {
        id: sheetMaker
        AddressSheet {}
    }

    AddressBookView {
        anchors.fill: parent
        bookState: page.book ? page.book.state : undefined
        rows: page.book ? page.book.rows : null
        failure: page.actions ? page.actions.failure : page.noFailure
        onBack: page.actions.back()
        onSignIn: page.actions.signIn()
        onRefresh: page.book.requestRefresh()
        onAdd: page.openForm(undefined)
        onEdit: (id) => page.openForm(id)
        onRemove: (id) => page.book.requestRemove(id)
    }
}
