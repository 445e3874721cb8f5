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
    using OrderLabelsWatch::OrderLabelsWatch;
    OrdersController* orders() const;
    // The page is shown (again): the list's current controller, loading anew unless it is
    // loading already.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void openOrder(const QString& number);
    Q_INVOKABLE void shop() { go(QStringLiteral("/parts")); }
signals:
    void ordersChanged();
};

} // namespace zuvo::feature::orders
