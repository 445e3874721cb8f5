/*
 * Drives a picker that shows one Jalali month as a grid of days and turns taps on them into a
 * range. The static helpers build the days as local noons, the day model carries them with their
 * selection marks, and status, canConfirm and range follow from the taps so far. The expected
 * values pair Gregorian dates with Jalali ones, for example 21 March 2025 with 1 Farvardin 1404.
 */
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_testing/support/test_kit.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <ctime>

using zuvo::feature::wallet::JalaliRange;
using zuvo::feature::wallet::JalaliRangePicker;

namespace {

using zuvo::testing::u8;

QDateTime noon(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime);
}

// Switches the local zone for one scope.
struct Zone {
    // The old value is saved by this initialiser before the constructor body overwrites TZ. tzset
    // makes the C library read the variable again, both on entry and on restoring.
    QByteArray old = qgetenv("TZ");
    explicit Zone(const char* tz) {
        qputenv("TZ", tz);
        tzset();
    }
    ~Zone() {
        qputenv("TZ", old);
        tzset();
    }
};

TEST(JalaliRangePicker, LaysOutTheMonthUnderItsWeekdays) {
    struct Case {
        QDateTime anchor;
        const char* title;
        int blanks;
        int days;
    };
    // Weeks start on Saturday. Farvardin 1404 begins on a Friday and so has 6 blanks, Dey 1403
    // begins on a Saturday and has none. Esfand has 30 days in the leap year 1403 and 29 in 1402.
    for (const Case& c :
         {Case{noon(2025, 4, 1), "فروردین ۱۴۰۴", 6, 31},
          Case{noon(2025, 3, 1), "اسفند ۱۴۰۳", 4, 30}, Case{noon(2024, 3, 1), "اسفند ۱۴۰۲", 3, 29},
          Case{noon(2025, 1, 1), "دی ۱۴۰۳", 0, 30}}) {
        JalaliRangePicker picker(std::nullopt, c.anchor);
        EXPECT_EQ(picker.title(), u8(c.title));
        EXPECT_EQ(picker.leadingBlanks(), c.blanks) << c.title;
        EXPECT_EQ(picker.dayRows().size(), c.days) << c.title;
        EXPECT_EQ(picker.days()->rowCount(), c.days) << c.title;
    }
}

TEST(JalaliRangePicker, DaysAreLocalNoonsAcrossAClockChange) {
    // Berlin's clocks go forward on 31 March 2024, inside this month of 20 March to 19 April.
    // Steps of 24 hours would land on 13:00 from then on, so days must be counted by date.
    Zone berlin("Europe/Berlin");
    const auto days = JalaliRangePicker::daysOf(QDateTime(QDate(2024, 3, 25), QTime(0, 30)));
    ASSERT_EQ(days.size(), 31);
    EXPECT_EQ(days.first(), noon(2024, 3, 20));
    EXPECT_EQ(days.last(), noon(2024, 4, 19));
    for (const QDateTime& d : days) {
        EXPECT_EQ(d.time(), QTime(12, 0));
    }
    EXPECT_EQ(JalaliRangePicker::shift(noon(2024, 3, 30), 1), noon(2024, 3, 31));
}

TEST(JalaliRangePicker, TwoTapsPickARangeInEitherOrder) {
    JalaliRangePicker picker(std::nullopt, noon(2025, 3, 21));
    EXPECT_EQ(picker.status(), u8("روز شروع را انتخاب کنید"));
    // Takes the day of the month from 1, while the rows count from 0.
    const auto day = [&](int n) { return picker.dayRows()[n - 1].at; };
    QSignalSpy reset(picker.days(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(picker.days(), &QAbstractItemModel::dataChanged);

    picker.tap(day(10));
    EXPECT_EQ(picker.status(), u8("روز پایان را انتخاب کنید"));
    EXPECT_FALSE(picker.canConfirm());
    // The second tap lies before the first, so the ends are swapped: 10 then 5 gives 5 to 10.
    picker.tap(day(5));
    EXPECT_EQ(picker.status(), u8("از ۵ فروردین ۱۴۰۴ تا ۱۰ فروردین ۱۴۰۴"));
    ASSERT_TRUE(picker.canConfirm());
    EXPECT_EQ(picker.range()->from, day(5));
    const auto days = picker.dayRows();
    // Row 4 is day 5, the start, and row 6 is day 7, between the ends. Row 9 is day 10, the end
    // itself, which does not count as inRange.
    EXPECT_TRUE(days[4].selected);
    EXPECT_TRUE(days[6].inRange);
    EXPECT_FALSE(days[9].inRange);
    // The grid's cells change in place.
    const int selectedRole = picker.days()->roleNames().key("selected");
    EXPECT_TRUE(picker.days()->index(4, 0).data(selectedRole).toBool());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(reset.isEmpty());

    // A third tap starts again; tapping the start again picks one day.
    picker.tap(day(7));
    EXPECT_FALSE(picker.canConfirm());
    picker.tap(day(7));
    EXPECT_TRUE(picker.canConfirm());
    EXPECT_EQ(picker.range()->to, day(7));
}

TEST(JalaliRangePicker, OpensOnTheInitialRangeAndKeepsItAcrossMonths) {
    // Without an anchor the picker opens on the month of the range. 25 and 30 March 2025 are 5 and
    // 10 Farvardin.
    JalaliRangePicker picker(JalaliRange{noon(2025, 3, 25), noon(2025, 3, 30)});
    EXPECT_EQ(picker.title(), u8("فروردین ۱۴۰۴"));
    EXPECT_TRUE(picker.canConfirm());
    EXPECT_EQ(picker.status(), u8("از ۵ فروردین ۱۴۰۴ تا ۱۰ فروردین ۱۴۰۴"));

    picker.nextMonth();
    EXPECT_EQ(picker.title(), u8("اردیبهشت ۱۴۰۴"));
    picker.previousMonth();
    picker.previousMonth();
    EXPECT_EQ(picker.title(), u8("اسفند ۱۴۰۳"));
    picker.nextMonth();
    // One month forward, two back and one forward return to Farvardin, where row 4, day 5, is
    // still marked.
    EXPECT_TRUE(picker.dayRows()[4].selected);
}

} // namespace
