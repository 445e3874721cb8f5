#include "zuvo_feature_orders/src/payment_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_orders/src/pages.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"

namespace zuvo::feature::orders {

PaymentActions::PaymentActions(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        const auto member = paymentProvider(param("uuid"));
        watching_ = ref()->subscribe(member, [](const auto&) {});
        payment_ = ref()->read(member);
    }
}

bool PaymentActions::isTopUp() const {
    const auto carried = handoff<domain::PaymentHandoff>();
    return carried && carried->isTopUp;
}

void PaymentActions::start() {
    if (payment_) {
        payment_->start(handoff<domain::PaymentHandoff>());
    }
}

void PaymentActions::result(const QString& orderReference) {
    if (isTopUp()) {
        leaveTopUp();
    } else {
        go(core::ZuvoRoutes::order(orderReference));
    }
}

void PaymentActions::backToShop() {
    if (isTopUp()) {
        leaveTopUp();
    } else {
        go(QStringLiteral("/parts"));
    }
}

void PaymentActions::leaveTopUp() {
    if (ref()) {
        ref()->invalidate(wallet::walletProvider);
    }
    go(QStringLiteral("/wallet"));
}

const ui::PageType paymentPage{"qrc:/qt/qml/Zuvo/Feature/Orders/PaymentDesktopScreen.qml",
                               &ui::makePage<PaymentActions>};

} // namespace zuvo::feature::orders
