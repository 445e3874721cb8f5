/*
 * Describes the package's controllers, form and states to the QML type system from outside their
 * own headers. Each struct is an empty carrier whose macros point at another class. Types that C++
 * code makes get a name QML can refer to but not create, while the states get no name.
 */
#pragma once

#include "zuvo_feature_cart/src/address_book.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_cart/src/cart_providers.h"
#include "zuvo_feature_cart/src/checkout_providers.h"

#include <QObject>
#include <QtQml/qqml.h>

// The controllers the screens of this package are handed and their states, as QML knows them.
namespace zuvo::feature::cart::qml {

// QML_FOREIGN registers CartController in place of this struct, and the quoted text is the reason
// QML reports when a document tries to create one.
struct CartControllerType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::CartController)
    QML_NAMED_ELEMENT(CartController)
    QML_UNCREATABLE("made by its provider")
};

struct AppliedCouponCodeType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::AppliedCouponCode)
    QML_NAMED_ELEMENT(AppliedCouponCode)
    QML_UNCREATABLE("made by its provider")
};

struct CheckoutControllerType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::CheckoutController)
    QML_NAMED_ELEMENT(CheckoutController)
    QML_UNCREATABLE("made by its provider")
};

struct AddressBookControllerType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::AddressBookController)
    QML_NAMED_ELEMENT(AddressBookController)
    QML_UNCREATABLE("made by its provider")
};

struct AddressFormType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::AddressForm)
    QML_NAMED_ELEMENT(AddressForm)
    QML_UNCREATABLE("made by its page object")
};

// Being anonymous, the state can be read by QML through a property that returns it, but a document
// cannot name the type.
struct CartStateType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::CartState)
    QML_ANONYMOUS
};

struct CheckoutStateType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::CheckoutState)
    QML_ANONYMOUS
};

struct AddressBookStateType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::cart::AddressBookState)
    QML_ANONYMOUS
};

} // namespace zuvo::feature::cart::qml
