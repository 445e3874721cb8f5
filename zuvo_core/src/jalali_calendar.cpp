/*
 * Converts between Jalali dates and Julian day numbers, with Gregorian dates as the bridge.
 * yearStart() finds the March day on which a Jalali year begins and its place in the leap pattern;
 * firstDayOf() turns that into a day number, and the public conversions count days from there.
 * Both helpers rely on a covered year, so callers check covers() first, directly or through
 * daysInMonth().
 */
#include "zuvo_core/src/jalali_calendar.h"

#include <array>

namespace zuvo::core {

namespace {

// Jalali years at which the 33-year leap pattern restarts.
constexpr std::array<int, 20> kBreaks = {-61,  9,    38,   199,  426,  686,  756,
                                         818,  1111, 1181, 1210, 1635, 2060, 2097,
                                         2192, 2262, 2324, 2394, 2456, 3178};

// C++ division truncates toward zero; this rounds down, so -1 over 4 gives -1, which keeps day
// counts right for negative values.
qint64 floorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

struct YearStart {
    int gregorianYear = 0; // the Gregorian year in which the Jalali year starts
    int marchDay = 0;      // the day of March on which it starts
    int leapOffset = 0;    // years since the last leap year: 0 in a leap year
};

// The division below truncates toward zero, as the break-year rules are written.
YearStart yearStart(int jy) {
    // For 1403, gy is 2024, the stretch starts at 1210 and leapJ and leapG both reach 341, so the
    // year starts on 20 March; leap comes out as 0, a leap year.
    const int gy = jy + 621;
    int leapJ = -14;
    int jp = kBreaks[0];
    int jump = 0;
    // Adds the leap years of the stretches already passed, 8 per 33 years plus a quarter of the
    // rest. A covered year is below the last break, so the loop stops with jump as the length of
    // the year's own stretch.
    for (size_t i = 1; i < kBreaks.size(); ++i) {
        const int jm = kBreaks[i];
        jump = jm - jp;
        if (jy < jm) {
            break;
        }
        leapJ += jump / 33 * 8 + jump % 33 / 4;
        jp = jm;
    }
    int n = jy - jp;
    leapJ += n / 33 * 8 + (n % 33 + 3) / 4;
    if (jump % 33 == 4 && jump - n == 4) {
        leapJ += 1;
    }
    const int leapG = gy / 4 - (gy / 100 + 1) * 3 / 4 - 150;
    // Near the end of a stretch the count is shifted so the leap years line up with the restart.
    // Year 1209 has n = 28 in a stretch of 29; it becomes 32, so leap is 4, and 1210 is the leap
    // year instead.
    if (jump - n < 6) {
        n = n - jump + (jump + 4) / 33 * 33;
    }
    int leap = ((n + 1) % 33 - 1) % 4;
    if (leap == -1) {
        leap = 4;
    }
    return YearStart{gy, 20 + leapJ - leapG, leap};
}

qint64 firstDayOf(int jy) {
    const YearStart s = yearStart(jy);
    return JalaliCalendar::julianDayFromGregorian(s.gregorianYear, 3, s.marchDay);
}

} // namespace

qint64 JalaliCalendar::julianDayFromGregorian(int year, int month, int day) {
    const qint64 a = floorDiv(14 - month, 12);
    const qint64 y = qint64(year) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    return day + floorDiv(153 * m + 2, 5) + 365 * y + floorDiv(y, 4) - floorDiv(y, 100) +
           floorDiv(y, 400) - 32045;
}

void JalaliCalendar::gregorianFromJulianDay(qint64 julianDay, int& year, int& month, int& day) {
    const qint64 a = julianDay + 32044;
    const qint64 b = floorDiv(4 * a + 3, 146097);
    const qint64 c = a - floorDiv(146097 * b, 4);
    const qint64 d = floorDiv(4 * c + 3, 1461);
    const qint64 e = c - floorDiv(1461 * d, 4);
    const qint64 m = floorDiv(5 * e + 2, 153);
    day = int(e - floorDiv(153 * m + 2, 5) + 1);
    month = int(m + 3 - 12 * floorDiv(m, 10));
    year = int(100 * b + d - 4800 + floorDiv(m, 10));
}

bool JalaliCalendar::isLeapYear(int year) {
    return covers(year) && yearStart(year).leapOffset == 0;
}

int JalaliCalendar::daysInMonth(int year, int month) {
    if (!covers(year) || month < 1 || month > 12) {
        return 0;
    }
    if (month <= 6) {
        return 31;
    }
    if (month <= 11) {
        return 30;
    }
    return isLeapYear(year) ? 30 : 29;
}

int JalaliCalendar::daysInYear(int year) {
    if (!covers(year)) {
        return 0;
    }
    return isLeapYear(year) ? 366 : 365;
}

JalaliDate JalaliCalendar::fromJulianDay(qint64 julianDay) {
    int gy = 0;
    int gm = 0;
    int gd = 0;
    gregorianFromJulianDay(julianDay, gy, gm, gd);
    // The Jalali year that starts in March of gy, or the one before it.
    int jy = gy - 621;
    if (!covers(jy) || !covers(jy - 1)) {
        return JalaliDate{0, 0, 0, julianDay};
    }
    qint64 start = firstDayOf(jy);
    if (julianDay < start) {
        jy -= 1;
        start = firstDayOf(jy);
    }
    const qint64 k = julianDay - start;
    if (k < 186) {
        return JalaliDate{jy, int(k / 31) + 1, int(k % 31) + 1, julianDay};
    }
    // The first six months take 186 days. In leap year 1403, k = 365 leaves 179, giving month 12,
    // day 30.
    const qint64 rest = k - 186;
    return JalaliDate{jy, int(rest / 30) + 7, int(rest % 30) + 1, julianDay};
}

JalaliDate JalaliCalendar::fromDate(QDate date) {
    if (!date.isValid()) {
        return JalaliDate{};
    }
    return fromJulianDay(date.toJulianDay());
}

std::optional<qint64> JalaliCalendar::toJulianDay(int year, int month, int day) {
    // daysInMonth() is 0 for a year or month outside the calendar, so this one test rejects those
    // too.
    if (day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    const qint64 offset = month <= 7 ? (month - 1) * 31 : 186 + (month - 7) * 30;
    return firstDayOf(year) + offset + day - 1;
}

QDate JalaliCalendar::toDate(int year, int month, int day) {
    const std::optional<qint64> jd = toJulianDay(year, month, day);
    return jd ? QDate::fromJulianDay(*jd) : QDate();
}

} // namespace zuvo::core
