#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::support {

// The pages whose screens live in this package: /support and /contact.
extern const ui::PageType supportPage;
extern const ui::PageType contactPage;

} // namespace zuvo::feature::support
