/*
 * Cleans up typed Iranian mobile numbers and IBANs and checks the result. Each normalise() folds
 * digits to ASCII, drops white space and separators and settles the prefix, without judging the
 * outcome; isValid() then accepts only the finished form. Typed text must therefore be normalised
 * before isValid(), which IranMobile::tryParse() does in one step.
 */
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_core/src/iran_mobile.h"

namespace zuvo::core {

namespace {

// QChar::isSpace() does not count U+FEFF, the zero-width no-break space, so it is tested
// separately.
bool isWhiteSpace(QChar c) {
    return c.isSpace() || c.unicode() == u'\uFEFF';
}

// The text without white space and without any of `separators`.
QString withoutSeparators(const QString& text, QStringView separators) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isWhiteSpace(c) && !separators.contains(c)) {
            kept += c;
        }
    }
    return kept;
}

// Also true for empty text, so callers test the length as well.
bool allAsciiDigits(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

QString IranMobile::normalise(const QString& typed) {
    QString text = withoutSeparators(PersianDigits::faToAscii(typed), u"-.()\u00A0\u200C");
    // At most one prefix is replaced: "+98 912 345 6789" arrives here as "+989123456789" and
    // becomes "09123456789".
    for (const QLatin1String prefix :
         {QLatin1String("+98"), QLatin1String("0098"), QLatin1String("98")}) {
        if (text.startsWith(prefix)) {
            text.replace(0, prefix.size(), QStringLiteral("0"));
            break;
        }
    }
    // Ten characters starting with 9 lack just the leading zero: "9123456789" becomes
    // "09123456789".
    if (text.size() == 10 && text.startsWith(QLatin1Char('9'))) {
        text.prepend(QLatin1Char('0'));
    }
    return text;
}

bool IranMobile::isValid(const QString& text) {
    return text.size() == 11 && text.startsWith(QLatin1String("09")) && allAsciiDigits(text);
}

std::optional<QString> IranMobile::tryParse(const QString& typed) {
    QString text = normalise(typed);
    if (!isValid(text)) {
        return std::nullopt;
    }
    return text;
}

QString IranIban::normalise(const QString& typed) {
    QString text =
        withoutSeparators(PersianDigits::faToAscii(typed).toUpper(), u"-\u00A0\u200C\u200E\u200F");
    if (text.startsWith(QLatin1String("IR"))) {
        text.remove(0, 2);
    }
    return text;
}

bool IranIban::isValid(const QString& normalised) {
    if (normalised.size() != 24 || !allAsciiDigits(normalised)) {
        return false;
    }
    // Account number, then "IR" as 18 and 27, then the check digits; remainder digit by digit.
    const QString digits = normalised.mid(2) + QStringLiteral("1827") + normalised.left(2);
    // Reducing at each digit keeps the value at 969 or less (96 * 10 + 9), whereas the whole
    // 28-digit number would overflow 64 bits.
    int remainder = 0;
    for (const QChar c : digits) {
        remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
    }
    return remainder == 1;
}

} // namespace zuvo::core
