/*
 * Turns numbers into Persian display text and folds typed digits back to ASCII. Fa::number does
 * the grouping, and counted, decimal and toman build on it; ungrouped texts are composed in ASCII
 * first and mapped by PersianDigits::fa. Nothing here keeps state between calls.
 */
#include "zuvo_core/src/fa.h"

#include <algorithm>
#include <cmath>

namespace zuvo::core {

namespace {

// Each digit set is ten consecutive code points, so a digit's value is its distance from its zero.
constexpr char16_t persianZero = u'\u06F0';
constexpr char16_t arabicIndicZero = u'\u0660';

} // namespace

QString PersianDigits::fa(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            c = QChar(char16_t(persianZero + (u - u'0')));
        }
    }
    return out;
}

QString PersianDigits::faToAscii(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= persianZero && u <= persianZero + 9) {
            c = QChar(char16_t(u'0' + (u - persianZero)));
        } else if (u >= arabicIndicZero && u <= arabicIndicZero + 9) {
            c = QChar(char16_t(u'0' + (u - arabicIndicZero)));
        }
    }
    return out;
}

QString Fa::number(qint64 n) {
    // The magnitude as unsigned, so the smallest qint64 has one too.
    const quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    const QString plain = QString::number(magnitude);
    QString out;
    // Room for the digits, their separators and a sign: 7 digits reserve 7 + 2 + 1 = 10.
    out.reserve(plain.size() + plain.size() / 3 + 1);
    if (n < 0) {
        out += QLatin1Char('-');
    }
    const qsizetype length = plain.size();
    for (qsizetype i = 0; i < length; ++i) {
        // Tests how many digits remain. For 1234567, separators go before i = 1 (6 left) and i = 4
        // (3 left). For 123456, i > 0 keeps one from coming first.
        if (i > 0 && (length - i) % 3 == 0) {
            out += QChar(u'\u066C');
        }
        out += QChar(char16_t(persianZero + (plain[i].unicode() - u'0')));
    }
    return out;
}

QString Fa::digits(qint64 n) {
    return PersianDigits::fa(QString::number(n));
}

QString Fa::counted(qint64 count, const QString& noun) {
    return number(count) + QLatin1Char(' ') + noun;
}

QString Fa::decimal(double value, int fractionDigits) {
    // NaN and the infinities must leave before the integer cast below, which is undefined for NaN.
    if (!std::isfinite(value)) {
        return PersianDigits::fa(QString::number(value));
    }
    // Whole values skip the fraction whatever fractionDigits says: 3.0 becomes «۳».
    if (value == std::round(value)) {
        // Clamped: casting a double outside the qint64 range is undefined.
        constexpr double limit = 9.2e18;
        return number(qint64(std::clamp(value, -limit, limit)));
    }
    // Qt rounds exact halves away from zero (0.125 -> 0.13), unlike printf.
    const QString fixed = QString::number(value, 'f', qMax(0, fractionDigits));
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? fixed : fixed.left(point);
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    // With two digits, 1234.5 arrives as "1234.50" and leaves whole 1234 and fraction 5.
    while (fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    // The sign is taken off and remembered, because "-0" as an integer would lose it.
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative) {
        whole.remove(0, 1);
    }
    const qint64 wholeValue = whole.toLongLong();
    // Rounding can empty the fraction: 1.999 gives "2.00", shown as «۲», and -0.001 becomes a zero
    // without a sign.
    if (fraction.isEmpty()) {
        return number(negative ? -wholeValue : wholeValue);
    }
    // The sign stays even when the whole part is zero: -0.5 -> «-۰٫۵».
    return (negative ? QStringLiteral("-") : QString()) + number(wholeValue) + QChar(u'\u066B') +
           PersianDigits::fa(fraction);
}

QString Fa::percent(double value) {
    return decimal(value) + QChar(u'\u066A');
}

QString Fa::toman(qint64 amount, TomanOptions options) {
    // Checked first, so shortUnit has no effect when unit is false.
    if (!options.unit) {
        return number(amount);
    }
    return number(amount) + QLatin1Char(' ') +
           (options.shortUnit ? QStringLiteral("ت") : QStringLiteral("تومان"));
}

QString Fa::duration(qint64 seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    // 3725 seconds split into 1, 2 and 5, giving "1:02:05" before the digits are mapped. Hours are
    // neither padded nor capped.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(minutes, 2, 10, QLatin1Char('0'))
                             .arg(rest, 2, 10, QLatin1Char('0'));
    return PersianDigits::fa(hours > 0 ? QString::number(hours) + QLatin1Char(':') + mmss : mmss);
}

TextEditValue PersianDigitsInputFormatter::formatEditUpdate(const TextEditValue& /*oldValue*/,
                                                            const TextEditValue& newValue) {
    const QString folded = PersianDigits::faToAscii(newValue.text);
    if (folded == newValue.text) {
        return newValue;
    }
    // Only the text is replaced in the copy; selection and composing range carry over.
    TextEditValue out = newValue;
    out.text = folded;
    return out;
}

} // namespace zuvo::core
