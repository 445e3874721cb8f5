#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::desktop {

// The pages whose screens live in this package.

} // namespace zuvo::desktop
