#pragma once

#include "zuvo_domain/src/achievements/achievements.h"
#include "zuvo_domain/src/home/home.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace zuvo::feature::dashboard {

// The composed texts of the dashboard.
class HomeCopy {
public:
    // "درس " and the lesson title.
    static QString lesson(const QString& lessonTitle);
    // "۴۵٪", ungrouped.
    static QString coursePercent(int percent);
    // "۱۲۰۰۰ هنرجو", ungrouped.
    static QString students(int count);
    // "۷ دقیقه مطالعه", ungrouped.
    static QString readingTime(int minutes);
    // A tile's rank from 1, at least two digits: "۰۱", "۱۲", "۱۰۰".
    static QString rank(int position);
    // An own course's status: "تکمیل شده", the percent, or "شروع نشده".
    static QString ownedStatus(const domain::OwnedCourse& course);
};

class RecommendedCopy {
public:
    // "۲۴ درس".
    static QString lessons(int count);
};

class DailyGoalCardCopy {
public:
    // The minutes ungrouped, " از ", the goal grouped with "دقیقه": "۱۲ از ۱٬۵۰۰ دقیقه".
    static QString minutes(int watched, int goal);
};

class WorkshopCardCopy {
public:
    // The weekday and the time: "پنجشنبه ۱۸:۰۰".
    static QString when(const QDateTime& startsAt);
};

// The workshop page's texts, in Persian digits.
class WorkshopCopy {
public:
    // A day or more: the whole days plus one and "روز"; else "hh:mm:ss", or "mm:ss" below an
    // hour.
    static QString countdown(std::chrono::milliseconds d);
    static QString duration(int minutes);
    static QString capacity(int seats);
    // "لینک ورود ۰۴:۰۲ دیگر باز می‌شود".
    static QString opensIn(std::chrono::milliseconds d);
};

// One day of the streak strip.
enum class StreakSegment { filled, partial, empty };

// The strip's seven segments from the streak page's days, else from the dashboard's flags.
class StreakWeek {
public:
    static QList<StreakSegment> from(const std::optional<domain::StreakDetail>& detail,
                                     const QList<bool>& homeWeek);
    // The first seven, padded with empty days.
    static QList<StreakSegment> seven(QList<StreakSegment> segments);

private:
    static StreakSegment fromDay(const domain::StreakDay& day);
};

// A badge tile's tooltip; none for an earned badge.
std::optional<QString> badgeTooltip(const domain::AchievementBadge& badge);

} // namespace zuvo::feature::dashboard
