#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::orders {

// The pages "/checkout/pay/:uuid", "/orders" and "/orders/:number". Their page objects name
// their bases in full: the QML type registrar matches a base by the name written.
extern const ui::PageType paymentPage;
extern const ui::PageType ordersPage;
extern const ui::PageType orderPage;

} // namespace zuvo::feature::orders
