#pragma once

#include "zuvo_feature_orders/src/order_labels_watch.h"
#include "zuvo_feature_orders/src/orders_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::orders {

// The page object of OrdersDesktopScreen ("/orders").
class OrdersActions : public zuvo::feature::orders::OrderLabelsWatch {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::orders::OrdersController* orders READ orders NOTIFY ordersChanged)
public:
    explicit OrdersActions(ui::PageHost& host);
    // The list's current controller: a new one once the account changes (a sign-in that
    // opens this page as its intent).
    OrdersController* orders() const;
    // The page is shown (again): the list's current controller, loading anew unless it is
    // loading already.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void openOrder(const QString& number);
    Q_INVOKABLE void shop() { go(QStringLiteral("/parts")); }
signals:
    void ordersChanged();

private:
    state::Subscription list_;
    OrdersController* shown_ = nullptr;
    OrdersController* firstLoad_ = nullptr;
};

} // namespace zuvo::feature::orders
