#pragma once

#include <QDate>
#include <QtGlobal>
#include <optional>

namespace zuvo::core {

// A calendar date in the Jalali calendar.
struct JalaliDate {
    int year = 0;
    int month = 0; // 1 to 12; 0 when the day is outside the calendar's years
    int day = 0;   // 1 to 31
    qint64 julianDay = 0;

    bool isValid() const { return month != 0; }
    friend bool operator==(const JalaliDate&, const JalaliDate&) = default;
};

// The Solar Hijri calendar: each year starts on the day of the March equinox at
// Tehran (before or after noon), computed with the break-year rules, which give
// the published calendar. Months 1-6 have 31 days, 7-11 have 30, 12 has 29 or 30.
// Covers the years -61 to 3177.
class JalaliCalendar {
public:
    static constexpr int firstYear = -61;
    static constexpr int lastYear = 3177;

    static bool covers(int year) { return year >= firstYear && year <= lastYear; }
    static bool isLeapYear(int year);
    // 0 for a month or year outside the calendar.
    static int daysInMonth(int year, int month);
    static int daysInYear(int year);

    static JalaliDate fromJulianDay(qint64 julianDay);
    static JalaliDate fromDate(QDate date);
    // Nothing when year, month and day name no day of the calendar.
    static std::optional<qint64> toJulianDay(int year, int month, int day);
    // An invalid QDate when year, month and day name no day of the calendar.
    static QDate toDate(int year, int month, int day);

    // Proleptic Gregorian calendar on the same day count.
    static qint64 julianDayFromGregorian(int year, int month, int day);
    static void gregorianFromJulianDay(qint64 julianDay, int& year, int& month, int& day);
};

} // namespace zuvo::core
