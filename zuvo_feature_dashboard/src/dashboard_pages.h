#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::dashboard {

// The pages whose screens live in this package.
extern const ui::PageType dashboardPage;
extern const ui::PageType workshopPage;

} // namespace zuvo::feature::dashboard
