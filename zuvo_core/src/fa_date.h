#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace zuvo::core {

// A local calendar date in the Jalali calendar.
struct JalaliDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    qint64 julianDay = 0;

    friend bool operator==(const JalaliDate&, const JalaliDate&) = default;
};

// Jalali date labels in Persian. Every operation converts its argument to local time first.
class FaDate {
public:
    using Clock = std::function<QDateTime()>;

    static JalaliDate toJalali(const QDateTime& at);
    // «۳۰ اسفند ۱۴۰۳»
    static QString full(const QDateTime& at);
    // «اسفند ۱۴۰۳»
    static QString monthYear(const QDateTime& at);
    // year * 12 + month: consecutive months give consecutive keys.
    static int monthKey(const QDateTime& at);
    // "H:mm" in Persian digits.
    static QString time(const QDateTime& at);
    static QString weekday(const QDateTime& at);
    // weekday + " " + full.
    static QString withWeekday(const QDateTime& at);
    // One letter per weekday, Saturday first.
    static QStringList weekStripShort();
    // "هم‌اکنون", minutes, hours, "دیروز", days or weeks ago, else the full date;
    // against the clock (the system clock unless one is set).
    static QString relative(const QDateTime& at);
    static QString relative(const QDateTime& at, const QDateTime& now);

    // Replaces the clock `relative` reads; resetClock goes back to the system clock.
    static void setClock(Clock clock);
    static void resetClock();
};

} // namespace zuvo::core
