#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::parts {

// The shop's pages, for the route table.
extern const ui::PageType partsPage;      // "/parts"
extern const ui::PageType partDetailPage; // "/parts/:sku"

} // namespace zuvo::feature::parts
