#pragma once

#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_feature_cart/src/checkout_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zuvo::feature::cart {

// The page object of CheckoutDesktopScreen ("/checkout"): paying and paying off replace the
// checkout page, so back skips it. A failed address removal is announced once.
class CheckoutPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::cart::CheckoutStatus status READ status NOTIFY changed)
    // The checkout's lists (AddressRow, ShippingRow, GatewayRow rows); none without account
    // state.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* addresses READ addresses CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* shippingMethods READ shippingMethods CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* directGateways READ directGateways CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* creditGateways READ creditGateways CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit CheckoutPage(ui::PageHost& host);
    // The controller behind the page; none without account state.
    CheckoutController* checkout() const { return checkout_.get(); }
    CheckoutStatus status() const;
    ui::GadgetListModelBase* addresses() const;
    ui::GadgetListModelBase* shippingMethods() const;
    ui::GadgetListModelBase* directGateways() const;
    ui::GadgetListModelBase* creditGateways() const;
    ui::ZuvoFailure failure() const;
    // The page was entered: the checkout loads again, keeping its choices.
    Q_INVOKABLE void entered();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void selectAddress(qint64 id);
    Q_INVOKABLE void selectShipping(const QString& code);
    Q_INVOKABLE void selectGateway(const QString& id);
    Q_INVOKABLE void useWallet(bool on);
    Q_INVOKABLE void removeAddress(qint64 id);
    // Places the order; its payment page, or its order page when nothing is left to pay.
    Q_INVOKABLE void payNow();
    void pay(const domain::PaymentIntent& intent, const QString& orderNumber);
    Q_INVOKABLE void paid(const QString& orderNumber);
    Q_INVOKABLE void contactSupport() { go(QStringLiteral("/support")); }
    // A form for a new address, or for the saved one `id`, saved through the checkout.
    Q_INVOKABLE zuvo::feature::cart::AddressForm* newAddressForm();
    Q_INVOKABLE zuvo::feature::cart::AddressForm* addressForm(qint64 id);
signals:
    void changed();

private:
    std::shared_ptr<CheckoutController> checkout_;
    ui::SnackAnnouncer announcer_;
};

} // namespace zuvo::feature::cart
