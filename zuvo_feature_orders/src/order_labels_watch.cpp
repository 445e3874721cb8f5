/*
 * Exposes the order label table to QML, forwarding each table change as labelsChanged; each read
 * fetches the current table, or gives default labels when there is no account state.
 */
#include "zuvo_feature_orders/src/order_labels_watch.h"

#include "zuvo_feature_orders/src/order_providers.h"

namespace zuvo::feature::orders {

OrderLabelsWatch::OrderLabelsWatch(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        labels_ = ref()->subscribe(orderLabelsProvider,
                                   [this](const domain::EnumLabels&) { emit labelsChanged(); });
    }
}

OrderLabels OrderLabelsWatch::labels() const {
    if (!ref()) {
        return {};
    }
    return OrderLabels(ref()->read(orderLabelsProvider));
}

} // namespace zuvo::feature::orders
