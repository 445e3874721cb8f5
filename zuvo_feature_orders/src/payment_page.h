#pragma once

#include "zuvo_feature_orders/src/payment_controller.h"
#include "zuvo_feature_orders/src/payment_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::orders {

// The page object of PaymentDesktopScreen ("/checkout/pay/:uuid"); a missing handoff counts
// as an order payment. The payment's controller lives while the page's entry does; it is
// handed the entry's handoff once, on the turn of the event loop after the page is made.
class PaymentPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool isTopUp READ isTopUp CONSTANT)
    Q_PROPERTY(zuvo::feature::orders::PaymentStatus payment READ payment NOTIFY changed)
public:
    explicit PaymentPage(ui::PageHost& host);
    bool isTopUp() const;
    PaymentStatus payment() const;
    // The controller behind the page; none without account state.
    PaymentController* controller() const { return payment_.get(); }

    Q_INVOKABLE void recheck();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void stopWaiting();
    Q_INVOKABLE void result(const QString& orderReference);
    Q_INVOKABLE void backToShop();

signals:
    void changed();

private:
    // Back to the wallet after a top-up, whose state is then loaded again.
    void leaveTopUp();
    std::shared_ptr<PaymentController> payment_;
    state::Subscription watching_;
};

} // namespace zuvo::feature::orders
