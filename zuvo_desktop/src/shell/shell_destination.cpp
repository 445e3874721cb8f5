/*
 * Holds the shell's navigation as two constant tables, one for the destinations and one for the
 * account actions, and answers questions about an enum value by reading its row. The value itself
 * is the index, with no search and no range check, so the order of the rows and that of the enums
 * must change together. Texts meant for display are read as UTF-8, while routes and icon names are
 * plain ASCII and read as Latin-1.
 */
#include "zuvo_desktop/src/shell/shell_destination.h"

namespace zuvo::desktop {

namespace {

// The strings are literals, so the pointers stay valid for the whole run and the table can be
// constexpr.
struct DestinationRow {
    const char* label;
    char32_t icon;
    const char* iconName; // empty: the font has no name for the glyph
    const char* route;
    ZuvoShellNavGroup::Value group;
    const char* pageTitle;
    const char* pageSubtitle;
};

// Row i belongs to the destination with value i. More rows than `count` do not compile, but fewer
// do: the missing ones would be zeroed and their text pointers null, which iconName() would then
// dereference.
constexpr DestinationRow destinations[ZuvoShellDestination::count] = {
    {"داشبورد", 0xF0D7, "", "/dashboard", ZuvoShellNavGroup::main, "داشبورد",
     "خلاصهٔ یادگیری و فعالیت شما"},
    {"دوره‌های من", 0xF1C2, "menu_book", "/my-courses", ZuvoShellNavGroup::main,
     "دوره‌های من",
     "دوره‌های خریداری‌شده و پیشرفت هرکدام"},
    {"فروشگاه دوره‌ها", 0xE4CE, "play_circle_outline", "/courses",
     ZuvoShellNavGroup::main, "فروشگاه دوره‌ها", "دورهٔ تخصصی تعمیرات الکترونیک"},
    {"قطعات و ابزار", 0xF1C1, "memory", "/parts", ZuvoShellNavGroup::shop, "فروشگاه قطعات و ابزار",
     "قطعات فیزیکی با بازگشت وجه به کیف پول"},
    {"سبد خرید", 0xF37F, "shopping_cart", "/cart", ZuvoShellNavGroup::shop, "سبد خرید",
     "کالا آمادهٔ پرداخت"},
    {"بلاگ و مقالات", 0xEE93, "article", "/blog", ZuvoShellNavGroup::account, "بلاگ و مقالات",
     "مقالات متنی و ویدیویی آموزشی"},
    {"کیف پول", 0xEE33, "account_balance_wallet", "/wallet", ZuvoShellNavGroup::account, "کیف پول",
     "موجودی، شارژ و تراکنش‌ها"},
    {"پروفایل و پیشرفت", 0xE497, "person_outline", "/profile", ZuvoShellNavGroup::account,
     "پروفایل و پیشرفت", "اطلاعات حساب و گزارش یادگیری"},
    {"پشتیبانی", 0xF0EE, "headset_mic", "/support", ZuvoShellNavGroup::account, "پشتیبانی",
     "تیکت‌های متنی و گفتگو با تیم"},
    {"تماس با ما", 0xEF1A, "call", "/contact", ZuvoShellNavGroup::account, "تماس با ما",
     "راه‌های ارتباطی و شبکه‌های اجتماعی"},
};

struct AccountActionRow {
    const char* label;
    const char* route; // null for sign-out
};

// The size comes from the rows themselves, so a missing row is not noticed at compile time. The
// last row, for signing in, is not part of menu().
constexpr AccountActionRow accountActions[] = {
    {"ویرایش پروفایل", "/profile/edit"},      {"سفارش‌های من", "/orders"},
    {"تنظیمات ظاهر", "/settings/appearance"}, {"دانلودها", "/downloads"},
    {"حریم خصوصی", "/settings/privacy"},      {"خروج", nullptr},
    {"ورود به حساب", "/auth/phone"},
};

} // namespace

QString ZuvoShellNavGroup::label() const {
    switch (value_) {
    case main:
        return QStringLiteral("فهرست اصلی");
    case shop:
        return QStringLiteral("فروشگاه قطعات");
    case account:
        // Leaves the switch for the return below it, which also gives any value outside the three
        // a heading.
        break;
    }
    return QStringLiteral("حساب و محتوا");
}

// Counts from 0 to count - 1 and casts, so the enum's values must run without gaps; the list has
// the order of the table.
QList<ZuvoShellDestination> ZuvoShellDestination::all() {
    QList<ZuvoShellDestination> out;
    for (int i = 0; i < count; ++i) {
        out.append(ZuvoShellDestination(static_cast<Value>(i)));
    }
    return out;
}

QString ZuvoShellDestination::label() const {
    return QString::fromUtf8(destinations[value_].label);
}

char32_t ZuvoShellDestination::iconCodePoint() const {
    return destinations[value_].icon;
}

std::optional<QString> ZuvoShellDestination::iconName() const {
    const char* name = destinations[value_].iconName;
    // An empty name becomes nullopt: the dashboard, whose row has "", offers only its code point.
    return *name ? std::optional<QString>(QString::fromLatin1(name)) : std::nullopt;
}

QString ZuvoShellDestination::route() const {
    return QString::fromLatin1(destinations[value_].route);
}

ZuvoShellNavGroup ZuvoShellDestination::group() const {
    return destinations[value_].group;
}

QString ZuvoShellDestination::pageTitle() const {
    return QString::fromUtf8(destinations[value_].pageTitle);
}

QString ZuvoShellDestination::pageSubtitle() const {
    return QString::fromUtf8(destinations[value_].pageSubtitle);
}

// The menu's order is set here and not by the table, so an action with a row does not appear until
// it is listed.
QList<ZuvoShellAccountAction> ZuvoShellAccountAction::menu() {
    return {editProfile, orders, appearance, downloads, privacy, signOut};
}

QString ZuvoShellAccountAction::label() const {
    return QString::fromUtf8(accountActions[value_].label);
}

std::optional<QString> ZuvoShellAccountAction::route() const {
    const char* route = accountActions[value_].route;
    // Signing out has a null route and gives nullopt: it is something to carry out, not a place to
    // go to. The test has to come before the conversion, which would turn null into an empty
    // string that looks like a route.
    return route ? std::optional<QString>(QString::fromLatin1(route)) : std::nullopt;
}

} // namespace zuvo::desktop
