#include "zuvo_feature_cart/src/address_book_page.h"

#include "zuvo_feature_cart/src/pages.h"

namespace zuvo::feature::cart {

AddressBookPage::AddressBookPage(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        book_ = ref()->read(addressBookProvider);
        connect(book_.get(), &AddressBookController::stateChanged, this, &AddressBookPage::changed);
    }
}

AddressBookStatus AddressBookPage::status() const {
    return book_ ? addressBookStatus(book_->state()) : AddressBookStatus{};
}

ui::GadgetListModelBase* AddressBookPage::rows() const {
    return book_ ? book_->rows() : nullptr;
}

ui::ZuvoFailure AddressBookPage::failure() const {
    return ui::ZuvoFailure(book_ ? book_->state().failure : nullptr);
}

void AddressBookPage::refresh() {
    if (book_) {
        book_->requestRefresh();
    }
}

void AddressBookPage::remove(qint64 id) {
    if (book_) {
        book_->requestRemove(id);
    }
}

AddressForm* AddressBookPage::newAddressForm() {
    return openForm(std::nullopt);
}

AddressForm* AddressBookPage::addressForm(qint64 id) {
    return openForm(id);
}

AddressForm* AddressBookPage::openForm(std::optional<qint64> addressId) {
    if (!book_) {
        return nullptr;
    }
    std::weak_ptr<AddressBookController> weak = book_;
    auto save = [weak](domain::AddressDraft draft,
                       std::optional<qint64> id) -> QCoro::Task<core::FailurePtr> {
        auto book = weak.lock();
        if (!book) {
            co_return core::FailurePtr{};
        }
        auto saveTask = book->save(std::move(draft), id);
        co_return co_await std::move(saveTask);
    };
    return openAddressForm(this, ref(), book_->state().addresses, addressId, save);
}

const ui::PageType addressesPage{"qrc:/qt/qml/Zuvo/Feature/Cart/AddressBookScreen.qml",
                                 &ui::makePage<AddressBookPage>};

} // namespace zuvo::feature::cart
