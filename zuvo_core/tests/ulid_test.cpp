/*
 * Checks that Ulid::mint gives 26 characters, ten for the time in milliseconds and sixteen random
 * ones, and that ids sort by time.
 */
#include "zuvo_core/src/ulid.h"

#include "zuvo_testing/src/qt_print.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace zuvo::core;

namespace {
QDateTime epochPlus(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}
} // namespace

TEST(Ulid, TimePart) {
    // The time is written in base 32, padded with zeros to ten digits, so 32 ms becomes "10" at
    // the end.
    const std::pair<qint64, const char*> rows[] = {
        {0, "0000000000"},
        {1, "0000000001"},
        {32, "0000000010"},
        {1700000000000, "01HF7YAT00"},
    };
    for (const auto& [ms, prefix] : rows) {
        EXPECT_EQ(Ulid::mint(epochPlus(ms)).left(10), QString::fromLatin1(prefix)) << ms;
    }
    const QDateTime at = epochPlus(1700000000123);
    // The same instant in local time must give the same prefix.
    EXPECT_EQ(Ulid::mint(at).left(10), Ulid::mint(at.toLocalTime()).left(10));
}

TEST(Ulid, ShapeOrderAndRandomness) {
    // The class leaves out I, L, O and U, which makes 32 characters.
    static const QRegularExpression shape(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{26}$"));
    QSet<QString> seen;
    QSet<QChar> randomChars;
    for (int i = 0; i < 200; ++i) {
        const QString id = Ulid::mint(epochPlus(1700000000000 + i));
        EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
        seen.insert(id.mid(10));
        for (const QChar c : id.mid(10)) {
            randomChars.insert(c);
        }
        // The time part leads, so one millisecond decides the order whatever the random parts are.
        EXPECT_LT(Ulid::mint(epochPlus(1700000000000 + i)),
                  Ulid::mint(epochPlus(1700000000000 + i + 1)));
    }
    EXPECT_EQ(seen.size(), 200);
    // 3200 draws cover the whole alphabet.
    EXPECT_EQ(randomChars.size(), 32);
    EXPECT_EQ(Ulid::mint().size(), 26);
}
