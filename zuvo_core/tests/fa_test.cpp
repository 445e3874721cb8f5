/*
 * Checks Persian number, money and duration texts, then the conversion between Persian and ASCII
 * digits and its use while text is edited. The formatters write Persian digits with ٬ between
 * thousands and ٫ before decimals. Folding to ASCII replaces one character by one, which is what
 * lets the edit formatter keep positions unchanged.
 */
#include "zuvo_core/src/fa.h"

#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/src/utf8.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

using zuvo::testing::u8;

TEST(Fa, Numbers) {
    // The minimum qint64 has no positive counterpart, so its digits can't be had by negating it
    // first.
    const std::pair<qint64, const char*> rows[] = {
        {0, "۰"},          {999, "۹۹۹"},
        {1000, "۱٬۰۰۰"},   {1234567, "۱٬۲۳۴٬۵۶۷"},
        {-1500, "-۱٬۵۰۰"}, {std::numeric_limits<qint64>::min(), "-۹٬۲۲۳٬۳۷۲٬۰۳۶٬۸۵۴٬۷۷۵٬۸۰۸"},
    };
    for (const auto& [n, text] : rows) {
        EXPECT_EQ(Fa::number(n), u8(text)) << n;
    }
    EXPECT_EQ(Fa::digits(1403), u8("۱۴۰۳"));
    EXPECT_EQ(Fa::digits(-12345), u8("-۱۲۳۴۵"));
    EXPECT_EQ(Fa::counted(12, u8("درس")), u8("۱۲ درس"));
}

TEST(Fa, Decimals) {
    struct Row {
        double value;
        int fractionDigits;
        const char* text;
    };
    // The digit count is a maximum: trailing zeros go, along with a bare separator. Rounding can
    // carry into the whole part (4.999 gives 5), and the exact half 0.125 rounds up to 0.13.
    const Row rows[] = {
        {4, 2, "۴"},       {4.0, 2, "۴"},          {4.5, 2, "۴٫۵"},      {4.10, 2, "۴٫۱"},
        {4.25, 2, "۴٫۲۵"}, {1234.5, 2, "۱٬۲۳۴٫۵"}, {2.3456, 3, "۲٫۳۴۶"}, {0.125, 2, "۰٫۱۳"},
        {-0.5, 2, "-۰٫۵"}, {-1.5, 2, "-۱٫۵"},      {4.999, 2, "۵"},      {0.001, 2, "۰"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Fa::decimal(r.value, r.fractionDigits), u8(r.text)) << r.value;
    }
    EXPECT_EQ(Fa::percent(75), u8("۷۵٪"));
    EXPECT_EQ(Fa::percent(12.5), u8("۱۲٫۵٪"));
}

TEST(Fa, Toman) {
    EXPECT_EQ(Fa::toman(125000), u8("۱۲۵٬۰۰۰ تومان"));
    EXPECT_EQ(Fa::toman(125000, {.shortUnit = true}), u8("۱۲۵٬۰۰۰ ت"));
    EXPECT_EQ(Fa::toman(125000, {.unit = false}), u8("۱۲۵٬۰۰۰"));
    // With both options given, `.unit = false` wins over `.shortUnit`.
    EXPECT_EQ(Fa::toman(125000, {.shortUnit = true, .unit = false}), u8("۱۲۵٬۰۰۰"));
}

TEST(Fa, Durations) {
    // Hours appear from 3600 seconds on, unpadded and not wrapped at 24 (360000 gives 100:00:00);
    // a negative count reads as zero.
    const std::pair<qint64, const char*> rows[] = {
        {59, "۰۰:۵۹"},       {61, "۰۱:۰۱"}, {3599, "۵۹:۵۹"}, {3600, "۱:۰۰:۰۰"},
        {36000, "۱۰:۰۰:۰۰"}, {-5, "۰۰:۰۰"}, {0, "۰۰:۰۰"},    {360000, "۱۰۰:۰۰:۰۰"},
    };
    for (const auto& [seconds, text] : rows) {
        EXPECT_EQ(Fa::duration(seconds), u8(text)) << seconds;
    }
}

TEST(PersianDigits, BothDirections) {
    EXPECT_EQ(PersianDigits::fa(u8("abc 123")), u8("abc ۱۲۳"));
    // Digits of other scripts stay as they are.
    EXPECT_EQ(PersianDigits::fa(u8("٣ ۳ 3")), u8("٣ ۳ ۳"));
    EXPECT_EQ(PersianDigits::faToAscii(u8("۰۹١٢")), u8("0912"));
    EXPECT_EQ(PersianDigits::faToAscii(u8("۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩")), u8("01234567890123456789"));
    EXPECT_EQ(PersianDigits::faToAscii(u8("abc 12")), u8("abc 12"));
}

TEST(PersianDigitsInputFormatter, FoldsAndKeepsTheCaret) {
    const TextEditValue old{u8("09"), 2, 2};
    const TextEditValue plain{u8("091"), 3, 3, 1, 3};
    EXPECT_EQ(PersianDigitsInputFormatter::formatEditUpdate(old, plain), plain);

    // The x stays: digits are folded, but other characters are not filtered out.
    const TextEditValue typed{u8("09۱x٢"), 3, 3, 0, 2};
    const TextEditValue expected{u8("091x2"), 3, 3, 0, 2};
    EXPECT_EQ(PersianDigitsInputFormatter::formatEditUpdate(old, typed), expected);
}
