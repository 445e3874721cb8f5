#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::cart {

// The pages "/cart", "/checkout" and "/addresses". Their page objects name their bases in full: the
// QML type registrar matches a base by the name written.
extern const ui::PageType cartPage;
extern const ui::PageType checkoutPage;
extern const ui::PageType addressesPage;

} // namespace zuvo::feature::cart
