/*
 * Finds the shell's title lines and sidebar destination for a location by comparing its path
 * segments with a fixed table. A row either brings its own two lines or borrows those of its
 * destination, and a location without a row gets the dashboard's. The lookup is separate from
 * route matching: it follows no redirects and checks no parameter values, so "/workshops/abc"
 * still gets the workshop lines.
 */
#include "zuvo_desktop/src/router/route_meta.h"

#include "zuvo_desktop/src/router/location.h"

#include <QStringList>

namespace zuvo::desktop {

namespace {

using D = ZuvoShellDestination;

// The title decides for both lines: when it is null the subtitle is not read, and when it is set
// the subtitle must be set too.
struct MetaRow {
    const char* segments; // "/"-joined; "*" is any one segment
    D::Value destination;
    const char* title; // null: the destination's own lines
    const char* subtitle;
};

constexpr MetaRow metaRows[] = {
    {"", D::dashboard, nullptr, nullptr},
    {"home", D::dashboard, nullptr, nullptr},
    {"dashboard", D::dashboard, nullptr, nullptr},
    {"my-courses", D::myCourses, nullptr, nullptr},
    {"courses", D::courses, nullptr, nullptr},
    {"courses/*", D::courses, "جزئیات دوره",
     "سرفصل‌ها، پیش‌نمایش و ثبت‌نام"},
    {"courses/*/reviews", D::courses, "دیدگاه‌های دوره",
     "نظر هنرجویان دربارهٔ این دوره"},
    {"learn/*/*", D::myCourses, "اتاق آموزش", "تماشای درس و پیشرفت دوره"},
    {"parts", D::parts, nullptr, nullptr},
    {"parts/*", D::parts, "جزئیات قطعه", "مشخصات، موجودی و بازگشت وجه"},
    {"cart", D::cart, nullptr, nullptr},
    {"checkout", D::cart, "تکمیل خرید", "آدرس، ارسال و پرداخت"},
    {"checkout/pay/*", D::cart, "پرداخت", "در انتظار پاسخ درگاه"},
    {"blog", D::blog, nullptr, nullptr},
    {"blog/*", D::blog, "خواندن مقاله", "متن کامل و دیدگاه‌ها"},
    {"wallet", D::wallet, nullptr, nullptr},
    {"profile", D::profile, nullptr, nullptr},
    {"profile/edit", D::profile, "ویرایش پروفایل", "نام، ایمیل و شهر"},
    {"orders", D::profile, "سفارش‌های من",
     "پیگیری سفارش‌ها و مرسوله‌ها"},
    {"orders/*", D::profile, "جزئیات سفارش", "اقلام، وضعیت و پیگیری مرسوله"},
    {"addresses", D::profile, "دفترچهٔ آدرس",
     "آدرس‌های ذخیره‌شده برای ارسال"},
    {"downloads", D::profile, "دانلودها",
     "درس‌های ذخیره‌شده برای تماشای آفلاین"},
    {"achievements", D::profile, "نشان‌ها و دستاوردها",
     "هدف روزانه، زنجیرهٔ یادگیری و نشان‌ها"},
    {"certificates", D::profile, "گواهی‌های من",
     "گواهی‌های پایان دوره"},
    {"certificates/*", D::profile, "گواهی‌های من",
     "گواهی‌های پایان دوره"},
    {"settings/appearance", D::profile, "تنظیمات ظاهر", "انتخاب پوستهٔ رنگی برنامه"},
    {"settings/notifications", D::profile, "اعلان‌ها",
     "دسته‌بندی اعلان‌های دریافتی"},
    {"settings/privacy", D::profile, "حریم خصوصی", "کنترل داده‌های تحلیلی"},
    {"support", D::support, nullptr, nullptr},
    {"support/*", D::support, "گفتگوی پشتیبانی", "پیام‌های این تیکت"},
    {"contact", D::contact, nullptr, nullptr},
    {"workshops/*", D::dashboard, "کارگاه زنده", "جزئیات کارگاه و یادآوری"},
};

// Skipping empty parts turns the pattern "" into no parts at all, which matches the root location.
bool matches(const char* pattern, const QStringList& segments) {
    const QStringList parts =
        QString::fromLatin1(pattern).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != segments.size()) {
        return false;
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] != QLatin1String("*") && parts[i] != segments[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

DesktopRouteMeta DesktopRouteMeta::of(ZuvoShellDestination destination) {
    return {destination.pageTitle(), destination.pageSubtitle(), destination};
}

DesktopRouteMeta DesktopRouteMeta::forLocation(const QString& location) {
    const Location parsed = Location::parse(location);
    if (parsed.segments) {
        for (const MetaRow& row : metaRows) {
            if (!matches(row.segments, *parsed.segments)) {
                continue;
            }
            if (!row.title) {
                return of(row.destination);
            }
            // The table's texts are not Latin-1, unlike its patterns, so they have to be read as
            // UTF-8.
            return {QString::fromUtf8(row.title), QString::fromUtf8(row.subtitle), row.destination};
        }
    }
    // Reached when the location has no segments or fits no row, for example "/quizzes/31" and the
    // "/auth/" pages.
    return of(D::dashboard);
}

} // namespace zuvo::desktop
