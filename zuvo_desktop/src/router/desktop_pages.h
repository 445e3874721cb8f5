/*
 * Declares the page types of this package's screens as shared constants. The router reaches a page
 * type through the pointer in a route's row and calls its `make` with the route entry to get the
 * page's actions object, so a page type has to outlive the entries that use it.
 */
#pragma once

#include "zuvo_ui/src/page_host.h"

namespace zuvo::desktop {

// The pages whose screens live in this package.
extern const ui::PageType dashboardPage;
extern const ui::PageType myCoursesPage;
extern const ui::PageType coursesPage;
extern const ui::PageType courseDetailPage;
extern const ui::PageType lessonPage;
extern const ui::PageType partsPage;
extern const ui::PageType partDetailPage;
extern const ui::PageType cartPage;
extern const ui::PageType checkoutPage;
extern const ui::PageType paymentPage;
extern const ui::PageType blogPage;
extern const ui::PageType postPage;
extern const ui::PageType walletPage;
extern const ui::PageType profilePage;
extern const ui::PageType profileEditPage;
// `ordersPage` and `orderPage` are two page types that differ by one letter; mixing them up still
// compiles.
extern const ui::PageType ordersPage;
extern const ui::PageType orderPage;
extern const ui::PageType addressesPage;
extern const ui::PageType downloadsPage;
extern const ui::PageType achievementsPage;
extern const ui::PageType certificatesPage;
extern const ui::PageType appearancePage;
extern const ui::PageType notificationsPage;
extern const ui::PageType privacyPage;
extern const ui::PageType supportPage;
extern const ui::PageType contactPage;
extern const ui::PageType workshopPage;
extern const ui::PageType quizPage;
extern const ui::PageType phonePage;
extern const ui::PageType otpPage;
extern const ui::PageType profileSetupPage;

} // namespace zuvo::desktop
