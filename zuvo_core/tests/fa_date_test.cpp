/*
 * Checks the Persian date and time labels built from QDateTime values against texts written out in
 * full. The labels are read in local time, so the results depend on the Tehran zone. `relative`
 * takes the present either as an argument or from a shared clock, which a test that sets it must
 * put back.
 */
#include "zuvo_core/src/fa_date.h"

#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/src/utf8.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

// These tests run with TZ=Asia/Tehran.

using zuvo::testing::u8;

namespace {

// Local time, so the zone decides the instant. The noon default keeps a date away from the
// midnight edges.
QDateTime local(int y, int m, int d, int h = 12, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

} // namespace

TEST(FaDate, CalendarLabels) {
    // 1403 is a leap year, so its last month reaches day 30 and 1404 starts on 21 March 2025.
    EXPECT_EQ(FaDate::full(local(2025, 3, 20)), u8("۳۰ اسفند ۱۴۰۳"));
    EXPECT_EQ(FaDate::full(local(2024, 3, 20)), u8("۱ فروردین ۱۴۰۳"));
    EXPECT_EQ(FaDate::monthYear(local(2024, 3, 20)), u8("فروردین ۱۴۰۳"));
    EXPECT_EQ(FaDate::full(local(2058, 3, 20)), u8("۳۰ اسفند ۱۴۳۶"));
    EXPECT_EQ(FaDate::full(local(2058, 3, 21)), u8("۱ فروردین ۱۴۳۷"));
    EXPECT_EQ(FaDate::full(QDateTime()), QString());
    EXPECT_EQ(FaDate::toJalali(local(2026, 12, 18)), (JalaliDate{1405, 9, 27, 2461393}));
    // The key is year * 12 + month, so neighbouring months differ by one even across a year end:
    // 1402/12 gives 16836 and 1403/1, below, gives 16837.
    EXPECT_EQ(FaDate::monthKey(local(2024, 3, 1)), 1402 * 12 + 12);
    EXPECT_EQ(FaDate::monthKey(local(2024, 3, 21)), 16837);
    EXPECT_EQ(FaDate::withWeekday(local(2024, 3, 19)), u8("سه\u200Cشنبه ۲۹ اسفند ۱۴۰۲"));
}

TEST(FaDate, Weekdays) {
    const char* names[] = {"شنبه",     "یکشنبه",  "دوشنبه", "سه\u200Cشنبه",
                           "چهارشنبه", "پنجشنبه", "جمعه"};
    // 2024-03-16 is a Saturday.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FaDate::weekday(local(2024, 3, 16 + i)), u8(names[i])) << i;
    }
    EXPECT_EQ(FaDate::weekday(local(1970, 1, 1)), u8("پنجشنبه"));
    EXPECT_EQ(FaDate::weekStripShort(),
              QStringList({u8("ش"), u8("ی"), u8("د"), u8("س"), u8("چ"), u8("پ"), u8("ج")}));
}

TEST(FaDate, ClockTime) {
    // The hour is not padded, the minute is.
    EXPECT_EQ(FaDate::time(local(2024, 5, 1, 9, 5)), u8("۹:۰۵"));
    EXPECT_EQ(FaDate::time(local(2024, 5, 1, 23, 59)), u8("۲۳:۵۹"));
    EXPECT_EQ(FaDate::time(local(2024, 5, 1, 0, 0)), u8("۰:۰۰"));
}

TEST(FaDate, UtcAndLocalGiveTheSameLabels) {
    // 01:00 in Tehran is still the previous day in UTC.
    const QDateTime at = local(2024, 3, 20, 1, 0);
    // Tehran is at +03:30 here, so 01:00 on 20 March becomes 21:30 on 19 March; a label must go
    // back to local time before it takes the date.
    const QDateTime utc = at.toUTC();
    ASSERT_NE(utc.date(), at.date());
    const QDateTime now = local(2024, 3, 20, 3, 0);
    EXPECT_EQ(FaDate::full(utc), u8("۱ فروردین ۱۴۰۳"));
    EXPECT_EQ(FaDate::monthYear(utc), FaDate::monthYear(at));
    EXPECT_EQ(FaDate::monthKey(utc), FaDate::monthKey(at));
    EXPECT_EQ(FaDate::time(utc), u8("۱:۰۰"));
    EXPECT_EQ(FaDate::weekday(utc), FaDate::weekday(at));
    EXPECT_EQ(FaDate::withWeekday(utc), FaDate::withWeekday(at));
    EXPECT_EQ(FaDate::relative(utc, now.toUTC()), u8("۲ ساعت پیش"));
}

TEST(FaDate, RelativeBands) {
    const QDateTime noon = local(2024, 6, 15, 12, 0);
    struct Row {
        QDateTime then;
        QDateTime now;
        const char* text;
    };
    // Under a day the elapsed time counts, and a time slightly ahead reads as now. Past that, days
    // are midnights crossed (47 hours with one midnight is still yesterday) and weeks are days / 7
    // rounded down, so 13 days give one week and 29 give four. At 30 days the full date takes
    // over.
    const Row rows[] = {
        {noon.addSecs(10), noon, "هم\u200Cاکنون"},
        {noon.addSecs(-30), noon, "هم\u200Cاکنون"},
        {noon.addSecs(-59), noon, "هم\u200Cاکنون"},
        {noon.addSecs(-60), noon, "۱ دقیقه پیش"},
        {noon.addSecs(-59 * 60), noon, "۵۹ دقیقه پیش"},
        {noon.addSecs(-60 * 60), noon, "۱ ساعت پیش"},
        {noon.addSecs(-23 * 3600), noon, "۲۳ ساعت پیش"},
        // Past a day, midnights count: 25 hours back from 00:30 is two days.
        {local(2024, 6, 13, 23, 30), local(2024, 6, 15, 0, 30), "۲ روز پیش"},
        {local(2024, 6, 14, 0, 30), local(2024, 6, 15, 23, 30), "دیروز"},
        {noon.addDays(-3), noon, "۳ روز پیش"},
        {noon.addDays(-6), noon, "۶ روز پیش"},
        {noon.addDays(-7), noon, "۱ هفته پیش"},
        {noon.addDays(-13), noon, "۱ هفته پیش"},
        {noon.addDays(-14), noon, "۲ هفته پیش"},
        {noon.addDays(-28), noon, "۴ هفته پیش"},
        {noon.addDays(-29), noon, "۴ هفته پیش"},
        {noon.addDays(-30), noon, "۲۷ اردیبهشت ۱۴۰۳"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FaDate::relative(r.then, r.now), u8(r.text))
            << r.then.toString(Qt::ISODate).toStdString();
    }
}

TEST(FaDate, RelativeNeverSaysZeroDays) {
    // Tehran's clocks went back an hour at the end of 2021-09-21: that day had 25 hours, so a
    // full day and more can pass without a midnight.
    const QDateTime then = local(2021, 9, 21, 0, 10);
    const QDateTime now = then.addSecs(24 * 3600 + 30 * 60);
    // 24 h 30 min after 00:10 is 23:40 on the same date, as one hour is repeated; zero midnights
    // still have to read as yesterday.
    ASSERT_EQ(now.date(), then.date()) << "needs TZ=Asia/Tehran with its 2021 rules";
    EXPECT_EQ(FaDate::relative(then, now), u8("دیروز"));
}

TEST(FaDate, RelativeReadsTheInjectedClock) {
    const QDateTime now = local(2024, 6, 15, 12, 0);
    FaDate::setClock([now] { return now.toUTC(); });
    EXPECT_EQ(FaDate::relative(now.addSecs(-5 * 60)), u8("۵ دقیقه پیش"));
    // Puts the shared clock back, or later calls without a second argument would still see 2024.
    FaDate::resetClock();
    EXPECT_EQ(FaDate::relative(QDateTime::currentDateTime().addSecs(-5)), u8("هم\u200Cاکنون"));
}
