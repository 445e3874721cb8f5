/*
 * Connects the order screen to the shared controller for the order number in its parameters.
 * Controller changes reach QML through one signal, and the same signal drives the announcement of
 * notices. Without account state the constructor stops early, leaving a default face and null
 * models.
 */
#include "zuvo_feature_orders/src/order_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/pages.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zuvo::feature::orders {

OrderPage::OrderPage(ui::PageHost& host) : LabelledPage(host) {
    if (!ref()) {
        return;
    }
    const auto member = orderProvider(param("number"));
    // The callback is empty because the subscription serves to hold the provider's member while
    // the page lives; updates arrive through stateChanged below.
    watching_ = ref()->subscribe(member, [](const auto&) {});
    order_ = ref()->read(member);
    announcer_.setSnack(ref()->read(ui::snackQueueProvider));
    const auto announce = [this] {
        announcer_.changed(
            this,
            [order = order_] {
                // An order without a notice yields empty text here.
                return ui::SnackNews{order->state().noticeText(), {}};
            },
            [order = order_] { order->noticeShown(); });
    };
    // Using the page as context ends the connection with it, since the controller may live on
    // through another holder.
    connect(order_.get(), &OrderController::stateChanged, this, [this, announce] {
        emit changed();
        announce();
    });
    // Covers a notice already present when the page opens, for which no further stateChanged would
    // come.
    announce();
}

OrderFace OrderPage::order() const {
    return order_ ? orderFace(order_->state()) : OrderFace{};
}

ui::GadgetListModelBase* OrderPage::steps() const {
    return order_ ? order_->steps() : nullptr;
}

ui::GadgetListModelBase* OrderPage::lines() const {
    return order_ ? order_->lines() : nullptr;
}

void OrderPage::retry() {
    core::runOn(order_, &OrderController::refresh, "order refresh");
}

void OrderPage::cancel() {
    core::runOn(order_, &OrderController::cancel, "order cancel");
}

void OrderPage::contactSupport(const QString& orderNumber) {
    go(core::ZuvoRoutes::supportForOrder(orderNumber));
}

void OrderPage::copyTrackingCode(const QString& code) {
    // Copying needs no account state; only the confirmation does.
    QGuiApplication::clipboard()->setText(code);
    if (ref()) {
        ref()
            ->read(ui::snackQueueProvider)
            ->announce(QStringLiteral("کد رهگیری کپی شد"), QString());
    }
}

const ui::PageType orderPage{"qrc:/qt/qml/Zuvo/Feature/Orders/OrderDesktopScreen.qml",
                             &ui::makePage<OrderPage>};

} // namespace zuvo::feature::orders
