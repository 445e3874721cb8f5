/*
 * Checks parsing of ISO date-time text into a QDateTime and writing one back as UTC. An offset in
 * the text fixes the instant; without one the local zone does, so some expected values rest on the
 * Tehran zone. Text that breaks the form or names an impossible date or time gives nullopt.
 */
#include "zuvo_core/src/iso_time.h"

#include "zuvo_testing/src/qt_print.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

// These tests run with TZ=Asia/Tehran.

TEST(IsoTime, ReadsTheWireForms) {
    const QDateTime utc(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::UTC);
    // 14:50:30 less 4:30 is 10:20:30 UTC, the base value. Missing seconds count as zero, hence 30
    // seconds less, and of six fraction digits the milliseconds are kept.
    const std::pair<const char*, QDateTime> rows[] = {
        {"2024-05-01T10:20:30Z", utc},
        {"2024-05-01T10:20:30.000Z", utc},
        {"2024-05-01 10:20:30z", utc},
        {"2024-05-01T10:20:30.5Z", utc.addMSecs(500)},
        {"2024-05-01T10:20:30.123456Z", utc.addMSecs(123)},
        {"2024-05-01T14:50:30+04:30", utc},
        {"2024-05-01T14:50:30+0430", utc},
        {"2024-05-01T14:20:30+04", utc},
        {"2024-05-01T06:20:30-04:00", utc},
        {"2024-05-01T10:20Z", utc.addSecs(-30)},
        // No offset: local time.
        {"2024-05-01T13:50:30", utc}, // Tehran is +03:30
        {"2024-05-01", QDateTime(QDate(2024, 5, 1), QTime(0, 0))},
    };
    for (const auto& [text, expected] : rows) {
        const auto parsed = parseIsoDateTime(QString::fromLatin1(text));
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << text;
    }
}

TEST(IsoTime, RefusesWhatIsNotADateTime) {
    // A fraction needs one to six digits, so a bare point and seven digits both fail.
    const char* rows[] = {
        "",
        "yesterday",
        "2024-13-01T00:00:00Z",
        "2023-02-29",
        "2024-05-01T24:00:00Z",
        "2024-05-01T10:60:00Z",
        "2024-05-01T10:20:30.Z",
        "2024-05-01T10:20:30.1234567Z",
        "2024-05-01T10:20:30Zjunk",
        "2024-05-01T10:20:30+4:30",
        "2024-05-01T10:20:30+04:",
        "2024-05-01T10:20:30+24:00",
        "2024-05-01X10:20:30Z",
        "2024-5-1",
        " 2024-05-01",
        "2024-05-01T10",
        "۲۰۲۴-05-01",
    };
    for (const char* text : rows) {
        EXPECT_EQ(parseIsoDateTime(QString::fromUtf8(text)), std::nullopt) << text;
    }
}

TEST(IsoTime, WritesUtcWithMilliseconds) {
    // Local 13:50:30.007 less 3:30 gives 10:20:30.007 in UTC.
    const QDateTime tehran(QDate(2024, 5, 1), QTime(13, 50, 30, 7));
    EXPECT_EQ(toIsoUtc(tehran), QStringLiteral("2024-05-01T10:20:30.007Z"));
    const auto back = parseIsoDateTime(toIsoUtc(tehran));
    ASSERT_TRUE(back);
    // QDateTime equality compares instants, so a UTC value can equal a local one.
    EXPECT_EQ(*back, tehran);
    EXPECT_EQ(toIsoUtc(QDateTime()), QString());
}
