#pragma once

#include "zuvo_feature_orders/src/order_labels.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::orders {

// The order status labels as the order pages read them, kept up to date.
class OrderLabelsWatch : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::orders::OrderLabels labels READ labels NOTIFY labelsChanged)
public:
    explicit OrderLabelsWatch(ui::PageHost& host);
    OrderLabels labels() const;
signals:
    void labelsChanged();

private:
    state::Subscription labels_;
};

} // namespace zuvo::feature::orders
