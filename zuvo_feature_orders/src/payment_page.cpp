/*
 * Joins the routed payment page to the controller of the payment id in its route. The constructor
 * subscribes, reads the controller and relays its changes to QML, then starts it on a later
 * event-loop turn. Actions from QML are passed on to that controller, while both exits go by the
 * handoff's top-up flag. Without account state there is no controller, and the page shows the
 * default status.
 */
#include "zuvo_feature_orders/src/payment_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_orders/src/pages.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"

#include <QTimer>

namespace zuvo::feature::orders {

PaymentPage::PaymentPage(ui::PageHost& host) : ui::PageObject(host) {
    if (!ref()) {
        return;
    }
    const auto member = paymentProvider(param("uuid"));
    // The subscription is a member, so the provider stays watched until the page is destroyed; its
    // callback is empty because changes arrive through the signal.
    watching_ = ref()->subscribe(member, [](const auto&) {});
    payment_ = ref()->read(member);
    connect(payment_.get(), &PaymentController::stateChanged, this, &PaymentPage::changed);
    // With `this` as context the call is dropped if the page is destroyed before that turn.
    QTimer::singleShot(0, this, [this] {
        core::runDetached(payment_->start(handoff<domain::PaymentHandoff>()), "payment start");
    });
}

bool PaymentPage::isTopUp() const {
    const auto carried = handoff<domain::PaymentHandoff>();
    return carried && carried->isTopUp;
}

PaymentStatus PaymentPage::payment() const {
    return payment_ ? paymentStatus(payment_->state()) : PaymentStatus{};
}

void PaymentPage::recheck() {
    core::runOn(payment_, &PaymentController::recheck, "payment recheck");
}

void PaymentPage::retry() {
    core::runOn(payment_, &PaymentController::retry, "payment retry");
}

void PaymentPage::stopWaiting() {
    if (payment_) {
        payment_->stopWaiting();
    }
}

void PaymentPage::result(const QString& orderReference) {
    if (isTopUp()) {
        leaveTopUp();
    } else {
        go(core::ZuvoRoutes::order(orderReference));
    }
}

void PaymentPage::backToShop() {
    if (isTopUp()) {
        leaveTopUp();
    } else {
        go(QStringLiteral("/parts"));
    }
}

void PaymentPage::leaveTopUp() {
    if (ref()) {
        ref()->invalidate(wallet::walletProvider);
    }
    go(QStringLiteral("/wallet"));
}

const ui::PageType paymentPage{"qrc:/qt/qml/Zuvo/Feature/Orders/PaymentDesktopScreen.qml",
                               &ui::makePage<PaymentPage>};

} // namespace zuvo::feature::orders
