#pragma once

#include "zuvo_feature_cart/src/address_book.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::cart {

// The page object of AddressBookScreen ("/addresses").
class AddressBookActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::cart::AddressBookController* book READ book CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit AddressBookActions(ui::PageHost& host);
    AddressBookController* book() const { return book_.get(); }
    ui::ZuvoFailure failure() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/profile")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    // A new address form (none: a new address), saved through the book.
    Q_INVOKABLE zuvo::feature::cart::AddressForm* addressForm(const QVariant& addressId);
signals:
    void changed();

private:
    std::shared_ptr<AddressBookController> book_;
};

} // namespace zuvo::feature::cart
