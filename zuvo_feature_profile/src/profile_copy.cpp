/*
 * Builds the profile's Persian texts from plain values and ties its tabs to keys and labels. The
 * texts depend on nothing but their arguments. The tab functions share one table, read by position
 * from tab to text and searched from key to tab.
 */
#include "zuvo_feature_profile/src/profile_copy.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

#include <QStringList>
#include <cmath>

namespace zuvo::feature::profile {

int ProfileCopy::hours(int minutes) {
    if (minutes > 0 && minutes < 60) {
        return 1;
    }
    // The division is in floating point so that a half reaches the rounding: 90 gives 1.5 and then
    // 2, 150 gives 2.5 and then 3.
    return int(std::lround(minutes / 60.0));
}

QString ProfileCopy::watched(int courseMinutes, int watchedMinutes) {
    return core::Fa::number(hours(watchedMinutes)) + QStringLiteral(" از ") +
           core::Fa::counted(hours(courseMinutes), QStringLiteral("ساعت"));
}

QString ProfileCopy::displayName(const std::optional<QString>& name) {
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? QStringLiteral("هنرجوی زوو") : trimmed;
}

QString ProfileCopy::subtitle(const std::optional<QDateTime>& memberSince, const QString& tier) {
    const QString label = tier.trimmed();
    QStringList parts{label.isEmpty() ? QStringLiteral("هنرجو") : label};
    if (memberSince) {
        parts.append(QStringLiteral("عضویت از ") + core::FaDate::monthYear(*memberSince));
    }
    return parts.join(QStringLiteral(" · "));
}

namespace {

struct TabRow {
    ProfileTab tab;
    const char* key;
    const char* label;
};

// Rows stand in the enum's order, because key() and label() index them by the enum's value; a row
// out of place would give another tab's text.
constexpr TabRow tabRows[] = {
    {ProfileTab::badges, "badges", "نشان‌ها"},
    {ProfileTab::appearance, "appearance", "تنظیمات ظاهر"},
    {ProfileTab::notifications, "notifications", "اعلان‌ها"},
};

} // namespace

QString ProfileTabs::key(ProfileTab tab) {
    return QString::fromLatin1(tabRows[int(tab)].key);
}

QString ProfileTabs::label(ProfileTab tab) {
    return QString::fromUtf8(tabRows[int(tab)].label);
}

ProfileTab ProfileTabs::of(const std::optional<QString>& key) {
    for (const TabRow& row : tabRows) {
        if (key && *key == QLatin1String(row.key)) {
            return row.tab;
        }
    }
    return ProfileTab::badges;
}

} // namespace zuvo::feature::profile
