#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::catalog {

// The pages whose screens live in this package.
extern const ui::PageType coursesPage;
extern const ui::PageType courseDetailPage;

} // namespace zuvo::feature::catalog
