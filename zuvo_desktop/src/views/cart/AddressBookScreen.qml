import QtQuick
import Zuvo.Ui
import Zuvo.Desktop

// "/addresses".
Item {
    id: page

    required property PageActions actions
    property zuvoFailure noFailure
    readonly property var book: actions ? actions.book : null

    function openForm(id) {
        const form = page.actions.addressForm(id);
        const sheet = sheetMaker.createObject(page, {form: form});
        sheet.open();
    }

    Component {
        id: sheetMaker
        AddressSheet {}
    }

    AddressBookView {
        anchors.fill: parent
        bookState: page.book ? page.book.state : undefined
        failure: page.actions ? page.actions.failure : page.noFailure
        onBack: page.actions.back()
        onSignIn: page.actions.signIn()
        onRefresh: page.book.requestRefresh()
        onAdd: page.openForm(undefined)
        onEdit: (id) => page.openForm(id)
        onRemove: (id) => page.book.requestRemove(id)
    }
}
