#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::desktop {

// The pages whose screens live in this package.
extern const ui::PageType partsPage;
extern const ui::PageType partDetailPage;

} // namespace zuvo::desktop
