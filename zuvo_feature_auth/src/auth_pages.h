#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::auth {

// Signing in: the mobile number, the code, and the first-run profile.
extern const ui::PageType phonePage;
extern const ui::PageType otpPage;
extern const ui::PageType profileSetupPage;
// The same profile form over the signed-in account.
extern const ui::PageType profileEditPage;

} // namespace zuvo::feature::auth
