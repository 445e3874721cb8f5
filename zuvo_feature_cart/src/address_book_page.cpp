/*
 * Puts the address book controller behind a screen: reads pass through to its current state,
 * actions start its coroutines, and its stateChanged is passed on as changed. The controller is
 * shared with the provider and is looked up once, in the constructor.
 */
#include "zuvo_feature_cart/src/address_book_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_cart/src/pages.h"

namespace zuvo::feature::cart {

AddressBookPage::AddressBookPage(ui::PageHost& host) : ui::PageObject(host) {
    // Without a ref there is no controller, so the getters below each handle a null book.
    if (ref()) {
        book_ = ref()->read(addressBookProvider);
        connect(book_.get(), &AddressBookController::stateChanged, this, &AddressBookPage::changed);
    }
}

AddressBookStatus AddressBookPage::status() const {
    // The default status has isLoading set, so a page without a book reads as loading.
    return book_ ? addressBookStatus(book_->state()) : AddressBookStatus{};
}

ui::GadgetListModelBase* AddressBookPage::rows() const {
    return book_ ? book_->rows() : nullptr;
}

ui::ZuvoFailure AddressBookPage::failure() const {
    return ui::ZuvoFailure(book_ ? book_->state().failure : nullptr);
}

void AddressBookPage::refresh() {
    core::runOn(book_, &AddressBookController::refresh, "address book refresh");
}

void AddressBookPage::remove(qint64 id) {
    core::runOn(
        book_, [id](AddressBookController& c) { return c.remove(id); }, "address removal");
}

AddressForm* AddressBookPage::newAddressForm() {
    return openAddressForm(this, ref(), book_, std::nullopt);
}

AddressForm* AddressBookPage::addressForm(qint64 id) {
    return openAddressForm(this, ref(), book_, id);
}

const ui::PageType addressesPage{"qrc:/qt/qml/Zuvo/Feature/Cart/AddressBookScreen.qml",
                                 &ui::makePage<AddressBookPage>};

} // namespace zuvo::feature::cart
