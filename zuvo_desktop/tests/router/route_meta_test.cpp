/*
 * Checks the static tables behind the desktop shell: which title, subtitle and destination a
 * location gets, and what the destination and account menu lists hold. Locations go through
 * DesktopRouteMeta::forLocation as plain strings, so no router or window is needed. The second
 * test closes the circle by feeding the route of each destination back into the same lookup.
 */
#include "zuvo_desktop/src/router/route_meta.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo::desktop;

namespace {

using zuvo::testing::u8;

} // namespace

TEST(DesktopRouteMeta, Rows) {
    using D = ZuvoShellDestination;
    // The dashboard texts double as the fallback. A different case (/Courses), an unknown tail
    // (/courses/intro/other) and a known first word with an unknown second (/checkout/other/x) all
    // end there, while surplus slashes (/courses//) still match the courses page.
    const struct {
        const char* location;
        const char* title;
        const char* subtitle;
        D::Value destination;
    } rows[] = {
        {"/checkout/pay/abc", "پرداخت", "در انتظار پاسخ درگاه", D::cart},
        {"/orders", "سفارش‌های من",
         "پیگیری سفارش‌ها و مرسوله‌ها", D::profile},
        {"/courses//", "فروشگاه دوره‌ها", "دورهٔ تخصصی تعمیرات الکترونیک",
         D::courses},
        {"/Courses", "داشبورد", "خلاصهٔ یادگیری و فعالیت شما", D::dashboard},
        {"/courses/intro/reviews", "دیدگاه‌های دوره", "نظر هنرجویان دربارهٔ این دوره",
         D::courses},
        {"/courses/intro/other", "داشبورد", "خلاصهٔ یادگیری و فعالیت شما", D::dashboard},
        {"/parts?page=2", "فروشگاه قطعات و ابزار", "قطعات فیزیکی با بازگشت وجه به کیف پول",
         D::parts},
        {"/", "داشبورد", "خلاصهٔ یادگیری و فعالیت شما", D::dashboard},
        {"/quizzes/7", "داشبورد", "خلاصهٔ یادگیری و فعالیت شما", D::dashboard},
        {"/checkout/other/x", "داشبورد", "خلاصهٔ یادگیری و فعالیت شما", D::dashboard},
        {"/profile/other", "داشبورد", "خلاصهٔ یادگیری و فعالیت شما", D::dashboard},
        {"/learn/a/1", "اتاق آموزش", "تماشای درس و پیشرفت دوره", D::myCourses},
        {"/certificates/ABC", "گواهی‌های من", "گواهی‌های پایان دوره",
         D::profile},
        {"/support/12", "گفتگوی پشتیبانی", "پیام‌های این تیکت", D::support},
        {"/workshops/9", "کارگاه زنده", "جزئیات کارگاه و یادآوری", D::dashboard},
        {"/contact", "تماس با ما",
         "راه‌های ارتباطی و شبکه‌های اجتماعی", D::contact},
        // Segments are decoded before they are compared.
        {"/%63art", "سبد خرید", "کالا آمادهٔ پرداخت", D::cart},
    };
    for (const auto& row : rows) {
        const DesktopRouteMeta meta = DesktopRouteMeta::forLocation(u8(row.location));
        // Title, subtitle and destination are compared as one value, so the streamed location is
        // what tells which row failed.
        EXPECT_EQ(meta, (DesktopRouteMeta{u8(row.title), u8(row.subtitle), row.destination}))
            << row.location << " " << meta.title.toStdString();
    }
}

TEST(ZuvoShellDestination, TableAndActions) {
    const QList<ZuvoShellDestination> all = ZuvoShellDestination::all();
    // Pinned so that the loop below cannot pass by running over a short or empty list.
    ASSERT_EQ(all.size(), 10);
    // Only the parts page has a title other than its label.
    for (const ZuvoShellDestination d : all) {
        // Two booleans are compared with each other, so this fails when parts gets equal texts and
        // also when another destination gets differing ones.
        EXPECT_EQ(d.label() == d.pageTitle(), d != ZuvoShellDestination::parts);
        EXPECT_EQ(DesktopRouteMeta::forLocation(d.route()), DesktopRouteMeta::of(d));
    }
    EXPECT_EQ(ZuvoShellDestination(ZuvoShellDestination::cart).group(), ZuvoShellNavGroup::shop);
    EXPECT_EQ(ZuvoShellNavGroup(ZuvoShellNavGroup::account).label(), u8("حساب و محتوا"));
    EXPECT_EQ(ZuvoShellDestination(ZuvoShellDestination::dashboard).iconName(), std::nullopt);
    EXPECT_EQ(ZuvoShellDestination(ZuvoShellDestination::myCourses).iconCodePoint(), 0xF1C2u);

    const QList<ZuvoShellAccountAction> menu = ZuvoShellAccountAction::menu();
    // ASSERT ends the test on a wrong size, because last() must not be called on an empty list.
    ASSERT_EQ(menu.size(), 6);
    EXPECT_EQ(menu.last(), ZuvoShellAccountAction::signOut);
    // Signing out is an act and not a place, so it has no route, unlike signIn below.
    EXPECT_EQ(menu.last().route(), std::nullopt);
    EXPECT_EQ(ZuvoShellAccountAction(ZuvoShellAccountAction::signIn).route(), u8("/auth/phone"));
    EXPECT_EQ(ZuvoShellAccountAction(ZuvoShellAccountAction::orders).label(),
              u8("سفارش‌های من"));
}
