#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::feature::profile {

// The learner's own pages: the profile, achievements, enrolled courses and certificates.
extern const ui::PageType profilePage;
extern const ui::PageType achievementsPage;
extern const ui::PageType myCoursesPage;
extern const ui::PageType certificatesPage;

} // namespace zuvo::feature::profile
