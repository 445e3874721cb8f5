#include "zuvo_feature_orders/src/orders_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/pages.h"

#include <utility>

namespace zuvo::feature::orders {

OrdersActions::OrdersActions(ui::PageHost& host) : OrderLabelsWatch(host) {
    if (ref()) {
        shown_ = orders();
        // A list made for this page is loading its first page: that load is the first entry's.
        firstLoad_ = shown_ && shown_->state().isLoading ? shown_ : nullptr;
        list_ = ref()->subscribe(ordersProvider, [this](const auto&) {
            if (OrdersController* now = orders(); now != shown_) {
                shown_ = now;
                emit ordersChanged();
            }
        });
    }
}

OrdersController* OrdersActions::orders() const {
    return ref() ? ref()->read(ordersProvider).get() : nullptr;
}

void OrdersActions::enter() {
    if (!ref()) {
        return;
    }
    emit ordersChanged();
    auto list = ref()->read(ordersProvider);
    if (std::exchange(firstLoad_, nullptr) == list.get()) {
        return;
    }
    if (!list->state().isLoading) {
        list->refresh();
    }
}

void OrdersActions::openOrder(const QString& number) {
    push(core::ZuvoRoutes::order(number));
}

const ui::PageType ordersPage{"qrc:/qt/qml/Zuvo/Feature/Orders/OrdersDesktopScreen.qml",
                              &ui::makePage<OrdersActions>};

} // namespace zuvo::feature::orders
