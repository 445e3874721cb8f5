/*
 * Builds the dashboard's Persian texts and streak segments from plain numbers and domain records.
 * The functions hold no state; the longer texts are composed from the shorter ones, as when a
 * course status uses the percent text or the link text wraps the countdown. Streak days are first
 * mapped one by one and then forced to a fixed length of seven.
 */
#include "zuvo_feature_dashboard/src/home_copy.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_profile/src/achievements_providers.h"

namespace zuvo::feature::dashboard {

using core::Fa;

QString HomeCopy::lesson(const QString& lessonTitle) {
    return QStringLiteral("درس ") + lessonTitle;
}

QString HomeCopy::coursePercent(int percent) {
    return Fa::digits(percent) + QChar(u'\u066A');
}

QString HomeCopy::students(int count) {
    return Fa::digits(count) + QStringLiteral(" هنرجو");
}

QString HomeCopy::readingTime(int minutes) {
    return Fa::digits(minutes) + QStringLiteral(" دقیقه مطالعه");
}

// Below 10 a Persian zero goes in front, so 7 gives "۰۷" while 12 passes as it is.
QString HomeCopy::rank(int position) {
    return position < 10 ? Fa::digits(0) + Fa::digits(position) : Fa::digits(position);
}

// Completion is tested first, so a completed course at 40 percent still reads as completed.
QString HomeCopy::ownedStatus(const domain::OwnedCourse& course) {
    if (course.isCompleted) {
        return QStringLiteral("تکمیل شده");
    }
    return course.progressPct != 0 ? coursePercent(course.progressPct)
                                   : QStringLiteral("شروع نشده");
}

QString RecommendedCopy::lessons(int count) {
    return Fa::counted(count, QStringLiteral("درس"));
}

QString DailyGoalCardCopy::minutes(int watched, int goal) {
    return Fa::digits(watched) + QStringLiteral(" از ") +
           Fa::counted(goal, QStringLiteral("دقیقه"));
}

QString WorkshopCardCopy::when(const QDateTime& startsAt) {
    return core::FaDate::weekday(startsAt) + QLatin1Char(' ') + core::FaDate::time(startsAt);
}

// A detail with an empty week counts as no detail and falls back to the flags. A flag can only
// give filled or empty, so partial days need the detail.
QList<StreakSegment> StreakWeek::from(const std::optional<domain::StreakDetail>& detail,
                                      const QList<bool>& homeWeek) {
    QList<StreakSegment> out;
    if (detail && !detail->week.isEmpty()) {
        for (const auto& day : detail->week) {
            out.append(fromDay(day));
        }
    } else {
        for (bool met : homeWeek) {
            out.append(met ? StreakSegment::filled : StreakSegment::empty);
        }
    }
    return seven(std::move(out));
}

QList<StreakSegment> StreakWeek::seven(QList<StreakSegment> segments) {
    if (segments.size() > 7) {
        segments.resize(7);
    }
    // Padding goes at the end: five days gain two empty ones, and an empty list becomes seven
    // empty days.
    while (segments.size() < 7) {
        segments.append(StreakSegment::empty);
    }
    return segments;
}

StreakSegment StreakWeek::fromDay(const domain::StreakDay& day) {
    if (day.goalMet) {
        return StreakSegment::filled;
    }
    // A day with 5 minutes or one lesson but no goal met is partial. A future day is empty
    // whatever its counts.
    if (day.isFuture || (day.minutesWatched <= 0 && day.lessonsCompleted <= 0)) {
        return StreakSegment::empty;
    }
    return StreakSegment::partial;
}

QString WorkshopCopy::countdown(std::chrono::milliseconds d) {
    // A passed time counts as zero, and the division drops part seconds: 1999 ms is 1 second.
    const qint64 seconds = std::max<qint64>(0, d.count() / 1000);
    if (seconds >= 86400) {
        // 86400 seconds already reads as 2 days, and so does 172799.
        return Fa::digits(seconds / 86400 + 1) + QStringLiteral(" روز");
    }
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString out;
    if (seconds >= 3600) {
        out = two(seconds / 3600) + QLatin1Char(':');
    }
    // 3725 seconds give 01:02:05 and 242 give 04:02; the Latin digits are turned Persian at the
    // end.
    out += two(seconds % 3600 / 60) + QLatin1Char(':') + two(seconds % 60);
    return core::PersianDigits::fa(out);
}

QString WorkshopCopy::duration(int minutes) {
    return Fa::counted(minutes, QStringLiteral("دقیقه"));
}

QString WorkshopCopy::capacity(int seats) {
    return Fa::counted(seats, QStringLiteral("نفر")) + QStringLiteral(" ظرفیت");
}

QString WorkshopCopy::opensIn(std::chrono::milliseconds d) {
    return QStringLiteral("لینک ورود ") + countdown(d) + QStringLiteral(" دیگر باز می\u200Cشود");
}

std::optional<QString> badgeTooltip(const domain::AchievementBadge& badge) {
    if (badge.earned) {
        return std::nullopt;
    }
    if (!badge.available) {
        return QStringLiteral("هنوز قابل کسب نیست");
    }
    // A single-step badge gets a plain text, since a count out of one would say nothing more.
    if (badge.target <= 1) {
        return QStringLiteral("هنوز کسب نشده");
    }
    return profile::AchievementsCopy::earnedOf(badge.progress, badge.target);
}

} // namespace zuvo::feature::dashboard
