#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::wallet {

// The page whose screen lives in this package: /wallet.
extern const ui::PageType walletPage;

} // namespace zuvo::feature::wallet
