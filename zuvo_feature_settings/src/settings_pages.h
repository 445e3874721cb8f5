#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::settings {

// The settings pages: appearance, notification channels and privacy.
extern const ui::PageType appearancePage;
extern const ui::PageType notificationsPage;
extern const ui::PageType privacyPage;

} // namespace zuvo::feature::settings
