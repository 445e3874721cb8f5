/*
 * Checks that a part query survives the trip through the address of the parts page. A query is
 * written to a location, decoded into parameters the way a router would, and read back. Writing
 * gives one fixed form for the same filters, while reading drops what it cannot use and falls back
 * to defaults.
 */
#include "zuvo_feature_parts/src/parts_url.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using zuvo::domain::PartQuery;
using zuvo::domain::PartSort;
using zuvo::feature::parts::PartsUrl;

namespace {

using zuvo::testing::u8;

// What the router hands the page for `location`: its form-decoded query.
QMap<QString, QString> paramsOf(const QString& location) {
    QMap<QString, QString> out;
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    if (mark < 0) {
        return out;
    }
    const auto parsed = zuvo::core::parseQuery(location.mid(mark + 1));
    for (const auto& [key, value] : *parsed) {
        // QMap::insert replaces the value of a key already there, so of a repeated parameter the
        // last one stays.
        out.insert(key, value);
    }
    return out;
}

TEST(PartsUrlTest, WritesEveryFilterInOrderAndReadsItBack) {
    PartQuery q;
    q.search = u8("سنسور دما");
    q.category = u8("sensors");
    q.brands = {u8("orion"), u8("nova")};
    q.minPrice = 0;
    q.maxPrice = 250000;
    q.inStockOnly = true;
    q.sort = PartSort::cheap;
    q.page = 3;
    const QString location = PartsUrl::location(q);
    // Brands are sorted on writing, so orion and nova give the same address in either order. A
    // minimum of 0 is written because it is set, and the page number is left out, which is why it
    // reads back as 1.
    EXPECT_EQ(location, u8("/parts?q=%D8%B3%D9%86%D8%B3%D9%88%D8%B1+%D8%AF%D9%85%D8%A7&cat=sensors"
                           "&brand=nova%2Corion&min=0&max=250000&stock=1&sort=cheap"));
    const PartQuery back = PartsUrl::parse(paramsOf(location));
    EXPECT_TRUE(back.sameFilters(q));
    EXPECT_EQ(back.search, u8("سنسور دما"));
    EXPECT_EQ(back.page, 1);

    PartQuery plus;
    // A literal plus has to be written as %2B, because a bare one stands for a space in form
    // encoding.
    plus.search = u8("x+y");
    plus.sub = u8("uno");
    EXPECT_EQ(PartsUrl::location(plus), u8("/parts?q=x%2By&sub=uno"));
    EXPECT_EQ(PartsUrl::parse(paramsOf(PartsUrl::location(plus))).search, u8("x+y"));
    EXPECT_EQ(PartsUrl::parse(paramsOf(PartsUrl::location(plus))).sub, u8("uno"))
        << "a sub-category without its category";
}

TEST(PartsUrlTest, ForgivingReading) {
    // Brands are trimmed, with blanks and repeats dropped, and keep the order in which they first
    // appear: b, then a. A number that is negative or has trailing letters is dropped whole, not
    // cut down to 12, and the unknown color key is ignored.
    const PartQuery q = PartsUrl::parse({{"brand", u8(" b, a,,b ")},
                                         {"stock", u8("true")},
                                         {"sort", u8("popular")},
                                         {"min", u8("-5")},
                                         {"max", u8("12x")},
                                         {"q", u8("")},
                                         {"color", u8("red")}});
    EXPECT_EQ(q.brands.values(), (QStringList{u8("b"), u8("a")}));
    EXPECT_FALSE(q.inStockOnly);
    EXPECT_EQ(q.sort, PartSort::popular);
    EXPECT_FALSE(q.minPrice);
    EXPECT_FALSE(q.maxPrice);
    EXPECT_FALSE(q.search);
    EXPECT_EQ(PartsUrl::location(q), u8("/parts?brand=a%2Cb"));

    EXPECT_EQ(PartsUrl::location(PartsUrl::parse({})), u8("/parts"));
    EXPECT_EQ(PartsUrl::parse({{"sort", u8("rating")}}).sort, PartSort::rating);
    // Names of sorts are matched by exact case, and an unmatched one gives the default.
    EXPECT_EQ(PartsUrl::parse({{"sort", u8("Rating")}}).sort, PartSort::popular);
    // The two-letter minimum of typed searches does not apply to an address.
    EXPECT_EQ(PartsUrl::parse({{"q", u8("a")}}).search, u8("a"));
}

} // namespace
