#pragma once

#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::orders {

// The page object of PaymentDesktopScreen ("/checkout/pay/:uuid"); a missing handoff counts
// as an order payment. The payment's controller lives while the page's entry does.
class PaymentActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool isTopUp READ isTopUp CONSTANT)
    Q_PROPERTY(zuvo::feature::orders::PaymentController* payment READ payment CONSTANT)
public:
    explicit PaymentActions(ui::PageHost& host);
    bool isTopUp() const;
    PaymentController* payment() const { return payment_.get(); }
    // Once per page: hands the entry's handoff to the controller.
    Q_INVOKABLE void start();
    Q_INVOKABLE void result(const QString& orderReference);
    Q_INVOKABLE void backToShop();

private:
    // Back to the wallet after a top-up, whose state is then loaded again.
    void leaveTopUp();
    std::shared_ptr<PaymentController> payment_;
    state::Subscription watching_;
};

} // namespace zuvo::feature::orders
