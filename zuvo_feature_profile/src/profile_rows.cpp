/*
 * Turns the profile, tier labels, counters and course state into the values the profile page
 * shows. Each function builds its result afresh from its arguments. The hero's counters become
 * text here, while a course's percentage stays a number.
 */
#include "zuvo_feature_profile/src/profile_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_feature_profile/src/my_courses_controller.h"
#include "zuvo_feature_profile/src/profile_copy.h"

namespace zuvo::feature::profile {

using core::Fa;

ProfileHero profileHero(const std::optional<domain::UserProfile>& profile,
                        const domain::EnumLabels& labels, const domain::HomeStats& stats,
                        const MyCoursesState& courses) {
    ProfileHero out;
    out.signedIn = profile.has_value();
    out.stats = {.activeCourses = Fa::number(stats.activeCourses),
                 .hoursLearned = Fa::number(stats.hoursLearned),
                 .certificates = Fa::number(stats.certificates),
                 .walletBalance = Fa::toman(stats.walletBalance, {.shortUnit = true})};
    // Both course fields need a profile, as a guest comes with a default state whose loading flag
    // is true.
    out.coursesLoading = profile && courses.loading;
    out.coursesFailure = profile && courses.failure ? courses.failure->message() : QString();
    if (profile) {
        // A tier without a label becomes blank text, which subtitle() shows as the plain learner
        // label; the raw tier is not shown.
        const auto tier = labels.label(QStringLiteral("user_tier"), profile->tier);
        out.name = ProfileCopy::displayName(profile->name);
        out.subtitle = ProfileCopy::subtitle(profile->memberSince, tier.value_or(QString()));
    }
    return out;
}

QList<CourseProgressRow> courseProgressRows(const QList<domain::EnrolledCourse>& courses) {
    QList<CourseProgressRow> out;
    for (const domain::EnrolledCourse& c : courses) {
        out.append({.slug = c.slug, .title = c.title, .progressPct = c.progressPct});
    }
    return out;
}

QList<AccountRow> accountRows(const domain::UserProfile& profile) {
    const QString none = QStringLiteral("ثبت نشده");
    const QString name = profile.name.value_or(QString()).trimmed();
    const QString email = profile.email.value_or(QString()).trimmed();
    // The placeholder is Persian, so the email row reads left to right only when there is an
    // address.
    QList<AccountRow> rows{
        {.label = QStringLiteral("نام و نام خانوادگی"), .value = name.isEmpty() ? none : name},
        {.label = QStringLiteral("شمارهٔ موبایل"), .value = profile.mobile, .ltr = true},
        {.label = QStringLiteral("ایمیل"),
         .value = email.isEmpty() ? none : email,
         .ltr = !email.isEmpty()}};
    if (!profile.cityId) {
        rows.append({.label = QStringLiteral("شهر"), .value = none});
    }
    // Set after the optional city row: the flag falls on the email when a city is set, else on the
    // city.
    rows.last().last = true;
    return rows;
}

} // namespace zuvo::feature::profile
