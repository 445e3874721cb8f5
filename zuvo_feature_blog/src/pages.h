#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::blog {

// The pages whose screens live in this package: /blog and /blog/:slug.
extern const ui::PageType blogPage;
extern const ui::PageType postPage;

} // namespace zuvo::feature::blog
