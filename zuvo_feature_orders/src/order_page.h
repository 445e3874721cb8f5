#pragma once

#include "zuvo_feature_orders/src/labelled_page.h"
#include "zuvo_feature_orders/src/order_controller.h"
#include "zuvo_feature_orders/src/order_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::orders {

// The page object of OrderDesktopScreen ("/orders/:number"): the order of the `number`
// parameter lives while the page does. A failed cancellation is announced once.
class OrderPage : public zuvo::feature::orders::LabelledPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::orders::OrderFace order READ order NOTIFY changed)
    // The order's progress steps (OrderStepRow) and lines (OrderLineRow); none without
    // account state.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* steps READ steps CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* lines READ lines CONSTANT)
public:
    explicit OrderPage(ui::PageHost& host);

    OrderFace order() const;
    ui::GadgetListModelBase* steps() const;
    ui::GadgetListModelBase* lines() const;
    // The controller behind the page; none without account state.
    OrderController* controller() const { return order_.get(); }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void contactSupport(const QString& orderNumber);
    // Puts the code on the clipboard, then says so.
    Q_INVOKABLE void copyTrackingCode(const QString& code);

signals:
    void changed();

private:
    state::Subscription watching_;
    std::shared_ptr<OrderController> order_;
    ui::SnackAnnouncer announcer_;
};

} // namespace zuvo::feature::orders
