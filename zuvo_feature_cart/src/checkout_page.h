#pragma once

#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::cart {

// The page object of CheckoutDesktopScreen ("/checkout"): paying and paying off replace the
// checkout page, so back skips it. A failed address removal is announced once.
class CheckoutActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::cart::CheckoutController* checkout READ checkout CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit CheckoutActions(ui::PageHost& host);
    CheckoutController* checkout() const { return checkout_.get(); }
    ui::ZuvoFailure failure() const;
    // Places the order; its payment page, or its order page when nothing is left to pay.
    Q_INVOKABLE void payNow();
    void pay(const domain::PaymentIntent& intent, const QString& orderNumber);
    Q_INVOKABLE void paid(const QString& orderNumber);
    Q_INVOKABLE void contactSupport() { go(QStringLiteral("/support")); }
    // A new address form (none: a new address), saved through the checkout.
    Q_INVOKABLE zuvo::feature::cart::AddressForm* addressForm(const QVariant& addressId);
signals:
    void changed();

private:
    std::shared_ptr<CheckoutController> checkout_;
    ui::SnackAnnouncer announcer_;
};

} // namespace zuvo::feature::cart
