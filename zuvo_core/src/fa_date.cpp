/*
 * Formats instants as Persian text, with dates in the Jalali calendar and the local time zone.
 * Date texts go through toJalali, which converts to local time before it takes the day, so an
 * instant near midnight falls on the local date. The one-argument relative reads "now" from a
 * process-wide clock slot that setClock fills and resetClock empties.
 */
#include "zuvo_core/src/fa_date.h"

#include "zuvo_core/src/fa.h"

#include <algorithm>
#include <array>

namespace zuvo::core {

namespace {

// Entry 0 is a filler, so that a month from 1 to 12 is its own index.
const std::array<QString, 13>& monthNames() {
    static const std::array<QString, 13> names = {
        QString(),
        QStringLiteral("فروردین"),
        QStringLiteral("اردیبهشت"),
        QStringLiteral("خرداد"),
        QStringLiteral("تیر"),
        QStringLiteral("مرداد"),
        QStringLiteral("شهریور"),
        QStringLiteral("مهر"),
        QStringLiteral("آبان"),
        QStringLiteral("آذر"),
        QStringLiteral("دی"),
        QStringLiteral("بهمن"),
        QStringLiteral("اسفند"),
    };
    return names;
}

const std::array<QString, 8>& weekdayNames() {
    static const std::array<QString, 8> names = {
        QString(),
        QStringLiteral("شنبه"),
        QStringLiteral("یکشنبه"),
        QStringLiteral("دوشنبه"),
        QStringLiteral("سه\u200Cشنبه"),
        QStringLiteral("چهارشنبه"),
        QStringLiteral("پنجشنبه"),
        QStringLiteral("جمعه"),
    };
    return names;
}

// Built on first use, so it is ready even if another static initialiser sets the clock.
FaDate::Clock& clockSlot() {
    static FaDate::Clock clock;
    return clock;
}

QDateTime currentTime() {
    const auto& clock = clockSlot();
    // An empty slot means the system clock.
    return clock ? clock() : QDateTime::currentDateTime();
}

} // namespace

JalaliDate FaDate::toJalali(const QDateTime& at) {
    return JalaliCalendar::fromDate(at.toLocalTime().date());
}

QString FaDate::full(const QDateTime& at) {
    const JalaliDate d = toJalali(at);
    // Leaves before the month is used as an index, and gives an empty text.
    if (!d.isValid()) {
        return QString();
    }
    // The year goes through digits because number would group it: 1403 would read «۱٬۴۰۳».
    return Fa::number(d.day) + QLatin1Char(' ') + monthNames().at(d.month) + QLatin1Char(' ') +
           Fa::digits(d.year);
}

QString FaDate::monthYear(const QDateTime& at) {
    const JalaliDate d = toJalali(at);
    if (!d.isValid()) {
        return QString();
    }
    return monthNames().at(d.month) + QLatin1Char(' ') + Fa::digits(d.year);
}

int FaDate::monthKey(const QDateTime& at) {
    const JalaliDate d = toJalali(at);
    // Neighbouring months differ by one even across a year's end: month 12 of 1402 gives 16836 and
    // month 1 of 1403 gives 16837.
    return d.year * 12 + d.month;
}

QString FaDate::time(const QDateTime& at) {
    const QTime t = at.toLocalTime().time();
    return PersianDigits::fa(
        QStringLiteral("%1:%2").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0')));
}

QString FaDate::weekday(const QDateTime& at) {
    const qint64 jd = toJalali(at).julianDay;
    // The Julian day number counts from a Monday; +2 makes Saturday entry 1.
    const qint64 index = ((jd + 2) % 7 + 7) % 7 + 1;
    return weekdayNames().at(size_t(index));
}

QString FaDate::withWeekday(const QDateTime& at) {
    return weekday(at) + QLatin1Char(' ') + full(at);
}

QStringList FaDate::weekStripShort() {
    return {QStringLiteral("ش"), QStringLiteral("ی"), QStringLiteral("د"), QStringLiteral("س"),
            QStringLiteral("چ"), QStringLiteral("پ"), QStringLiteral("ج")};
}

QString FaDate::relative(const QDateTime& at) {
    return relative(at, currentTime());
}

QString FaDate::relative(const QDateTime& at, const QDateTime& now) {
    const QDateTime then = at.toLocalTime();
    const QDateTime local = now.toLocalTime();
    const qint64 elapsedMs = then.msecsTo(local);
    // A moment in the future gives a negative difference and also reads as now.
    if (elapsedMs < 60 * 1000) {
        return QStringLiteral("هم\u200Cاکنون");
    }
    const qint64 minutes = elapsedMs / (60 * 1000);
    if (minutes < 60) {
        return Fa::number(minutes) + QStringLiteral(" دقیقه پیش");
    }
    // Division drops the remainder, so 119 minutes read as one hour.
    const qint64 hours = elapsedMs / (60 * 60 * 1000);
    if (hours < 24) {
        return Fa::number(hours) + QStringLiteral(" ساعت پیش");
    }
    // Calendar days between the two local dates; a 25-hour day can leave a full day of
    // elapsed time on the same date, which still reads as yesterday.
    const qint64 days = std::max<qint64>(1, then.date().daysTo(local.date()));
    // Dates count here, not hours: from 23:00 on the 1st to 01:00 on the 3rd is 26 hours but two
    // days, so it is not yesterday.
    if (days == 1) {
        return QStringLiteral("دیروز");
    }
    if (days < 7) {
        return Fa::number(days) + QStringLiteral(" روز پیش");
    }
    // Tested before the weeks, which leaves them 7 to 29 days: 13 days give 1 week and 29 give 4.
    if (days >= 30) {
        return full(at);
    }
    return Fa::number(days / 7) + QStringLiteral(" هفته پیش");
}

void FaDate::setClock(Clock clock) {
    // Passing an empty function has the same effect as resetClock.
    clockSlot() = std::move(clock);
}

void FaDate::resetClock() {
    clockSlot() = nullptr;
}

} // namespace zuvo::core
