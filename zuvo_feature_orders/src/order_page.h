#pragma once

#include "zuvo_feature_orders/src/order_labels_watch.h"
#include "zuvo_feature_orders/src/orders_state.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::orders {

// The page object of OrderDesktopScreen ("/orders/:number"): the order of the `number`
// parameter lives while the page does.
class OrderActions : public zuvo::feature::orders::OrderLabelsWatch {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::orders::OrderController* order READ order CONSTANT)
public:
    explicit OrderActions(ui::PageHost& host);
    OrderController* order() const { return order_.get(); }
    Q_INVOKABLE void contactSupport(const QString& orderNumber);
    // Puts the code on the clipboard, then says so.
    Q_INVOKABLE void copyTrackingCode(const QString& code);

private:
    state::Subscription watching_;
    std::shared_ptr<OrderController> order_;
};

} // namespace zuvo::feature::orders
