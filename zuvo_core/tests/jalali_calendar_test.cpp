#include "zuvo_core/src/jalali_calendar.h"

#include "zuvo_testing/src/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace zuvo::core;

namespace {

// An astronomical reference, apart from the calendar's own rules: the instant of the
// March equinox (Meeus, Astronomical Algorithms, ch. 27, with the periodic terms and
// Espenak-Meeus delta T), and the rule that the year starts on the day of the
// equinox when it falls before noon at Tehran (UTC+3:30), else on the day after.
// The closest call in these years is 1930, seconds before noon; 1963 and 2091 are
// ten minutes off it.

double radians(double degrees) {
    return degrees * M_PI / 180.0;
}

double deltaTSeconds(double y) {
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * t * t * t * t;
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

// Julian date (UT) of the March equinox of a Gregorian year.
double marchEquinox(int year) {
    struct Term {
        double a, b, c;
    };
    static const Term terms[] = {
        {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
        {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
        {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
        {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
        {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
        {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
        {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
        {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
    };
    const double y = (year - 2000) / 1000.0;
    const double jde0 = 2451623.80984 + 365242.37404 * y + 0.05169 * y * y - 0.00411 * y * y * y -
                        0.00057 * y * y * y * y;
    const double t = (jde0 - 2451545.0) / 36525;
    const double w = radians(35999.373 * t - 2.47);
    const double dl = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const Term& term : terms) {
        s += term.a * std::cos(radians(term.b + term.c * t));
    }
    return jde0 + 0.00001 * s / dl - deltaTSeconds(year + 0.2) / 86400;
}

// The Julian day number of Nowruz in a Gregorian year.
qint64 nowruz(int year) {
    // Julian dates start at noon; +0.5 moves to civil days, +3.5 h to Tehran.
    const double tehran = marchEquinox(year) + 0.5 + 3.5 / 24;
    const double day = std::floor(tehran);
    return qint64(day) + (tehran - day < 0.5 ? 0 : 1);
}

struct Expected {
    int year, month, day;
};

// Every day from Nowruz of one Gregorian year to the next, built from the month
// lengths alone: six of 31, five of 30, and whatever is left for Esfand.
std::map<qint64, Expected> referenceTable(int fromYear, int toYear) {
    std::map<qint64, Expected> table;
    for (int gy = fromYear; gy < toYear; ++gy) {
        const qint64 start = nowruz(gy);
        const qint64 next = nowruz(gy + 1);
        const int jy = gy - 621;
        qint64 jd = start;
        for (int month = 1; month <= 12; ++month) {
            const int length = month <= 6 ? 31 : month <= 11 ? 30 : int(next - jd);
            for (int day = 1; day <= length; ++day) {
                table[jd++] = Expected{jy, month, day};
            }
        }
    }
    return table;
}

} // namespace

TEST(JalaliCalendar, MatchesTheEquinoxEveryDayFrom1900To2100) {
    const auto table = referenceTable(1899, 2101);
    const qint64 first = JalaliCalendar::julianDayFromGregorian(1900, 1, 1);
    const qint64 last = JalaliCalendar::julianDayFromGregorian(2100, 12, 31);
    ASSERT_LE(table.begin()->first, first);
    ASSERT_GE(table.rbegin()->first, last);
    int failures = 0;
    for (qint64 jd = first; jd <= last && failures < 10; ++jd) {
        const Expected& want = table.at(jd);
        const JalaliDate got = JalaliCalendar::fromJulianDay(jd);
        const std::optional<qint64> back =
            JalaliCalendar::toJulianDay(want.year, want.month, want.day);
        const QDate date = QDate::fromJulianDay(jd);
        if (got != JalaliDate{want.year, want.month, want.day, jd} || back != jd ||
            JalaliCalendar::fromDate(date) != got ||
            JalaliCalendar::toDate(want.year, want.month, want.day) != date) {
            ++failures;
            ADD_FAILURE() << date.toString(Qt::ISODate).toStdString() << ": want " << want.year
                          << "/" << want.month << "/" << want.day << ", got " << got.year << "/"
                          << got.month << "/" << got.day << ", back " << back.value_or(0);
        }
    }
    // Each year's length agrees with its last day.
    for (int jy = 1279; jy <= 1479; ++jy) {
        const int esfand = JalaliCalendar::daysInMonth(jy, 12);
        EXPECT_EQ(JalaliCalendar::daysInYear(jy), 336 + esfand) << jy;
        EXPECT_EQ(JalaliCalendar::isLeapYear(jy), esfand == 30) << jy;
        EXPECT_TRUE(JalaliCalendar::toJulianDay(jy, 12, esfand).has_value()) << jy;
        EXPECT_FALSE(JalaliCalendar::toJulianDay(jy, 12, esfand + 1).has_value()) << jy;
    }
}

TEST(JalaliCalendar, LeapEdgesAndInvalidDates) {
    EXPECT_TRUE(JalaliCalendar::isLeapYear(1403));
    EXPECT_FALSE(JalaliCalendar::isLeapYear(1404));
    EXPECT_EQ(JalaliCalendar::toDate(1403, 12, 30), QDate(2025, 3, 20));
    EXPECT_EQ(JalaliCalendar::toDate(1404, 1, 1), QDate(2025, 3, 21));
    EXPECT_EQ(JalaliCalendar::toDate(1404, 12, 29), QDate(2026, 3, 20));
    EXPECT_FALSE(JalaliCalendar::toDate(1404, 12, 30).isValid());
    EXPECT_EQ(JalaliCalendar::toDate(1405, 1, 1), QDate(2026, 3, 21));
    // Years where the arithmetic cycles and the equinox part ways.
    EXPECT_EQ(JalaliCalendar::toDate(1437, 1, 1), QDate(2058, 3, 21));
    EXPECT_EQ(JalaliCalendar::toDate(1470, 1, 1), QDate(2091, 3, 21));

    const struct {
        int year, month, day;
    } invalid[] = {{1403, 0, 1},   {1403, 13, 1},  {1403, 1, 0}, {1403, 1, 32}, {1403, 7, 31},
                   {1403, 11, 31}, {1403, 12, 31}, {3178, 1, 1}, {-62, 1, 1}};
    for (const auto& d : invalid) {
        EXPECT_FALSE(JalaliCalendar::toJulianDay(d.year, d.month, d.day).has_value())
            << d.year << "/" << d.month << "/" << d.day;
    }
    EXPECT_FALSE(JalaliCalendar::fromDate(QDate()).isValid());
    EXPECT_FALSE(JalaliCalendar::fromDate(QDate(5000, 1, 1)).isValid());
    EXPECT_EQ(JalaliCalendar::daysInMonth(1403, 13), 0);
}
