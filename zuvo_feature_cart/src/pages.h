#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::cart {

// "/cart", "/checkout" and "/addresses".
extern const ui::PageType cartPage;
extern const ui::PageType checkoutPage;
extern const ui::PageType addressesPage;

} // namespace zuvo::feature::cart
