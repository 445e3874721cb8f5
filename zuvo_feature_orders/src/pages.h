#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::orders {

// "/checkout/pay/:uuid", "/orders" and "/orders/:number".
extern const ui::PageType paymentPage;
extern const ui::PageType ordersPage;
extern const ui::PageType orderPage;

} // namespace zuvo::feature::orders
