#include "zuvo_feature_cart/src/address_book_page.h"

#include "zuvo_feature_cart/src/pages.h"

namespace zuvo::feature::cart {

AddressBookActions::AddressBookActions(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        book_ = ref()->read(addressBookProvider);
        connect(book_.get(), &AddressBookController::stateChanged, this,
                &AddressBookActions::changed);
    }
}

ui::ZuvoFailure AddressBookActions::failure() const {
    return ui::ZuvoFailure(book_ ? book_->state().failure : nullptr);
}

AddressForm* AddressBookActions::addressForm(const QVariant& addressId) {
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
                                 &ui::makePage<AddressBookActions>};

} // namespace zuvo::feature::cart
