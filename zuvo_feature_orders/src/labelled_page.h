#pragma once

#include "zuvo_feature_orders/src/order_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::orders {

// A page that shows orders' statuses: the label table, followed while the page lives.
class LabelledPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zuvo::feature::orders::OrderLabels labels READ labels NOTIFY labelsChanged)
public:
    explicit LabelledPage(ui::PageHost& host);

    OrderLabels labels() const;

signals:
    void labelsChanged();

private:
    state::Subscription labels_;
};

} // namespace zuvo::feature::orders
