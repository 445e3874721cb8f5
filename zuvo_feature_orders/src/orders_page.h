#pragma once

#include "zuvo_feature_orders/src/labelled_page.h"
#include "zuvo_feature_orders/src/order_rows.h"
#include "zuvo_feature_orders/src/orders_controller.h"
#include "zuvo_feature_orders/src/orders_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::orders {

// The page object of OrdersDesktopScreen ("/orders"). It follows the list's current
// controller: a new one once the account changes (a sign-in that opens this page as its
// intent).
class OrdersPage : public zuvo::feature::orders::LabelledPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::orders::OrdersStatus status READ status NOTIFY changed)
    // The orders held (OrderRow rows); none without account state.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows NOTIFY changed)
public:
    explicit OrdersPage(ui::PageHost& host);

    OrdersStatus status() const;
    ui::GadgetListModelBase* rows() const;
    // The list's current controller; none without account state.
    OrdersController* orders() const;

    // The page is shown (again): the list's current controller, loading anew unless it is
    // loading already.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void openOrder(const QString& number);
    Q_INVOKABLE void shop() { go(QStringLiteral("/parts")); }
    Q_INVOKABLE void retry();
    Q_INVOKABLE void more();

signals:
    void changed();

private:
    // Hears the state of `list` from now on, and no other's.
    void follow(OrdersController* list);

    state::Subscription list_;
    // The controller heard; it goes with its provider's value.
    QPointer<OrdersController> shown_;
    OrdersController* firstLoad_ = nullptr;
};

} // namespace zuvo::feature::orders
