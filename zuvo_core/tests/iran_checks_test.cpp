/*
 * Checks the reading of typed Iranian mobile numbers and bank account numbers (IBAN). tryParse
 * both cleans and validates, giving the 11-digit form that starts with 09, or nothing. For an IBAN
 * these are two steps: normalise strips and folds the text, and isValid judges the 24 digits
 * without IR, so it has to be given normalised text.
 */
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_core/src/iran_mobile.h"

#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/src/utf8.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

using zuvo::testing::u8;

TEST(IranMobile, TryParse) {
    // Separators, invisible characters and Persian or Arabic digits are accepted, and 0098, +98,
    // 98 or a missing 0 all lead to the same number. A null expectation marks text that must be
    // refused.
    const std::pair<const char*, const char*> rows[] = {
        {"09123456789", "09123456789"},
        {"+98 912 345 6789", "09123456789"},
        {"0098-912-345-6789", "09123456789"},
        {"989123456789", "09123456789"},
        {"9123456789", "09123456789"},
        {"(0912) 345.6789", "09123456789"},
        {"۰۹۱۲۳۴۵۶۷۸۹", "09123456789"},
        {"٠٩١٢٣٤٥٦٧٨٩", "09123456789"},
        {"\u00A0۰۹۱۲\u200C۳۴۵\t۶۷۸۹\n", "09123456789"},
        {"0912345678", nullptr}, // too short
        {"9812345678", nullptr}, // "98" is read as the country code first
        {"0812345678", nullptr},
        {"0912345678a", nullptr},
        {"09123456789a", nullptr},
        {"091234567890", nullptr}, // too long
        {"+0912345678", nullptr},  // a "+" is not removed
        {"", nullptr},
    };
    for (const auto& [typed, expected] : rows) {
        const auto parsed = IranMobile::tryParse(u8(typed));
        if (expected) {
            EXPECT_EQ(parsed, u8(expected)) << typed;
        } else {
            EXPECT_EQ(parsed, std::nullopt) << typed;
        }
    }
}

TEST(IranMobile, IsValidTakesAsciiDigitsOnly) {
    // isValid does no cleaning: it accepts the form tryParse returns, not what a user may type.
    EXPECT_TRUE(IranMobile::isValid(u8("09123456789")));
    EXPECT_FALSE(IranMobile::isValid(u8("۰۹۱۲۳۴۵۶۷۸۹")));
    EXPECT_FALSE(IranMobile::isValid(u8("9123456789")));
    EXPECT_FALSE(IranMobile::isValid(QString()));
}

TEST(IranIban, Normalise) {
    const char* typed[] = {
        "IR06 0170 0000 0012 3456 7890 01",
        "ir06 0170 0000 0012 3456 7890 01",
        "\u200EIR06-0170-0000-0012-3456-7890-01\u200F",
        "\u200FIR۰۶ ۰۱۷۰ ٠٠٠٠ 0012\u00A03456\u200C7890 01",
    };
    for (const char* t : typed) {
        // The check digits are not judged here: 06 passes through, though isValid below takes 11
        // for the same account.
        EXPECT_EQ(IranIban::normalise(u8(t)), u8("060170000000123456789001")) << t;
    }
    // Only a leading country code is dropped.
    EXPECT_EQ(IranIban::normalise(u8("06IR")), u8("06IR"));
}

TEST(IranIban, IsValid) {
    // By the IBAN rule the first row is read as 0170000000123456789001, then 1827 for IR, then 11,
    // and leaves 1 when divided by 97; with 12 as check digits it leaves 2.
    const std::pair<const char*, bool> rows[] = {
        {"110170000000123456789001", true},
        {"820540102680020817909002", true},
        {"120170000000123456789001", false},  // wrong check digits
        {"110170000000123456789002", false},  // one digit changed
        {"11017000000012345678900", false},   // 23 digits
        {"1101700000001234567890011", false}, // 25 digits
        {"IR110170000000123456789001", false},
        {"11017000000012345678900A", false},
        {"۱۱۰۱۷۰۰۰۰۰۰۰۱۲۳۴۵۶۷۸۹۰۰۱", false}, // not normalised
        {"", false},
    };
    for (const auto& [text, valid] : rows) {
        EXPECT_EQ(IranIban::isValid(u8(text)), valid) << text;
    }
    EXPECT_TRUE(IranIban::isValid(IranIban::normalise(u8("IR11 0170 0000 0012 3456 7890 01"))));
}
