#include "zuvo_feature_orders/src/order_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/pages.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zuvo::feature::orders {

OrderActions::OrderActions(ui::PageHost& host) : OrderLabelsWatch(host) {
    if (ref()) {
        const auto member = orderProvider(param("number"));
        watching_ = ref()->subscribe(member, [](const auto&) {});
        order_ = ref()->read(member);
    }
}

void OrderActions::contactSupport(const QString& orderNumber) {
    go(core::ZuvoRoutes::supportForOrder(orderNumber));
}

void OrderActions::copyTrackingCode(const QString& code) {
    QGuiApplication::clipboard()->setText(code);
    if (ref()) {
        ref()
            ->read(ui::snackQueueProvider)
            ->announce(QStringLiteral("کد رهگیری کپی شد"), QString());
    }
}

const ui::PageType orderPage{"qrc:/qt/qml/Zuvo/Feature/Orders/OrderDesktopScreen.qml",
                             &ui::makePage<OrderActions>};

} // namespace zuvo::feature::orders
