#pragma once

#include "zuvo_feature_cart/src/address_book_controller.h"
#include "zuvo_feature_cart/src/address_book_rows.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zuvo::feature::cart {

// The page object of AddressBookScreen ("/addresses").
class AddressBookPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::cart::AddressBookStatus status READ status NOTIFY changed)
    // The saved addresses (AddressRow rows); none without account state.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit AddressBookPage(ui::PageHost& host);
    // The controller behind the page; none without account state.
    AddressBookController* book() const { return book_.get(); }
    AddressBookStatus status() const;
    ui::GadgetListModelBase* rows() const;
    ui::ZuvoFailure failure() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/profile")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void remove(qint64 id);
    // A form for a new address, or for the saved one `id`, saved through the book.
    Q_INVOKABLE zuvo::feature::cart::AddressForm* newAddressForm();
    Q_INVOKABLE zuvo::feature::cart::AddressForm* addressForm(qint64 id);
signals:
    void changed();

private:
    std::shared_ptr<AddressBookController> book_;
};

} // namespace zuvo::feature::cart
