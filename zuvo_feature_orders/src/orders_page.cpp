/*
 * Ties the orders screen to whichever OrdersController its provider holds now. The constructor
 * follows that controller and subscribes to the provider; enter() follows it again and decides
 * whether to reload. The getters read the followed controller, whose stateChanged is passed on as
 * changed(). Without a ref the page follows nothing and shows defaults.
 */
#include "zuvo_feature_orders/src/orders_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/pages.h"

#include <utility>

namespace zuvo::feature::orders {

OrdersPage::OrdersPage(ui::PageHost& host) : LabelledPage(host) {
    if (!ref()) {
        return;
    }
    follow(orders());
    // A list made for this page is loading its first page: that load is the first entry's.
    firstLoad_ = shown_ && shown_->state().isLoading ? shown_.data() : nullptr;
    // Only a different controller moves the page over; a call for the same one changes nothing
    // here.
    list_ = ref()->subscribe(ordersProvider, [this](const auto&) {
        if (OrdersController* now = orders(); now != shown_) {
            follow(now);
            emit changed();
        }
    });
}

void OrdersPage::follow(OrdersController* list) {
    // The old controller is cut off first, or its later changes would still raise changed() here.
    if (shown_) {
        disconnect(shown_.data(), nullptr, this, nullptr);
    }
    shown_ = list;
    if (shown_) {
        connect(shown_.data(), &OrdersController::stateChanged, this, &OrdersPage::changed);
    }
}

OrdersController* OrdersPage::orders() const {
    return ref() ? ref()->read(ordersProvider).get() : nullptr;
}

OrdersStatus OrdersPage::status() const {
    return shown_ ? ordersStatus(shown_->state()) : OrdersStatus{};
}

ui::GadgetListModelBase* OrdersPage::rows() const {
    return shown_ ? shown_->rows() : nullptr;
}

void OrdersPage::enter() {
    if (!ref()) {
        return;
    }
    auto list = ref()->read(ordersProvider);
    if (list.get() != shown_) {
        follow(list.get());
    }
    emit changed();
    // The exchange clears the mark, so one entry at most skips its reload, and only if the list is
    // still the one that was loading when the page was made.
    if (std::exchange(firstLoad_, nullptr) == list.get()) {
        return;
    }
    if (!list->state().isLoading) {
        core::runDetached(list->refresh(), "orders refresh");
    }
}

void OrdersPage::openOrder(const QString& number) {
    push(core::ZuvoRoutes::order(number));
}

void OrdersPage::retry() {
    core::runOn(shown_, &OrdersController::refresh, "orders refresh");
}

void OrdersPage::more() {
    core::runOn(shown_, &OrdersController::loadMore, "orders next page");
}

const ui::PageType ordersPage{"qrc:/qt/qml/Zuvo/Feature/Orders/OrdersDesktopScreen.qml",
                              &ui::makePage<OrdersPage>};

} // namespace zuvo::feature::orders
