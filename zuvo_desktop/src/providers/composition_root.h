#pragma once

#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_desktop/src/app/desktop_window_store.h"
#include "zuvo_state/src/container.h"

#include <QString>
#include <memory>
#include <vector>

namespace zuvo::desktop {

// Fills every port of the features for the desktop build. It makes no service: a factory
// runs when its port is first read.
std::vector<state::Override>
zuvoDesktopOverrides(QString appSupportFolder, std::shared_ptr<data::AppearanceStore> appearance,
                     std::shared_ptr<data::AnalyticsConsent> consent,
                     std::shared_ptr<data::GatewayMemory> gateway,
                     std::shared_ptr<data::RecentSearchStore> recentSearches,
                     std::shared_ptr<data::WatermarkMemory> watermark,
                     std::shared_ptr<DesktopWindowStore> windowStore);

// The snack area of the session host, shown through the kit's one snack queue.
state::Override snackAreaOnQueue();

} // namespace zuvo::desktop
