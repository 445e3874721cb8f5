#pragma once

#include "zuvo_core/src/jalali_calendar.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace zuvo::core {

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
