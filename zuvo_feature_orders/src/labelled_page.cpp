/*
 * Reads the order label table from its provider on each call and signals when the table changes;
 * without account state the labels are a default-constructed, empty set.
 */
#include "zuvo_feature_orders/src/labelled_page.h"

#include "zuvo_feature_orders/src/order_providers.h"

namespace zuvo::feature::orders {

LabelledPage::LabelledPage(ui::PageHost& host) : ui::PageObject(host) {
    if (ref()) {
        labels_ = ref()->subscribe(orderLabelsProvider,
                                   [this](const domain::EnumLabels&) { emit labelsChanged(); });
    }
}

OrderLabels LabelledPage::labels() const {
    return ref() ? OrderLabels(ref()->read(orderLabelsProvider)) : OrderLabels();
}

} // namespace zuvo::feature::orders
