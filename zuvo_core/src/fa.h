#pragma once

#include <QString>
#include <QtGlobal>

namespace zuvo::core {

// Conversions between ASCII digits and the Persian (and Arabic-Indic) digits.
class PersianDigits {
public:
    // Every ASCII digit replaced by the Persian digit of the same value.
    static QString fa(const QString& text);
    // Every Persian or Arabic-Indic digit replaced by the ASCII digit of the same value.
    static QString faToAscii(const QString& text);
};

struct TomanOptions {
    bool shortUnit = false; // "ت" in place of "تومان"
    bool unit = true;       // false: the bare number
};

// Display texts of numbers, in Persian digits.
class Fa {
public:
    // Grouped by three with "٬": 1234567 -> «۱٬۲۳۴٬۵۶۷».
    static QString number(qint64 n);
    // Ungrouped (years, identifiers, codes, counters).
    static QString digits(qint64 n);
    // number(count) + " " + noun.
    static QString counted(qint64 count, const QString& noun);
    // Fixed point with at most `fractionDigits` digits (halves away from zero), trailing zeros
    // dropped, "٫" as the decimal separator.
    static QString decimal(double value, int fractionDigits = 2);
    // decimal(value) followed by "٪".
    static QString percent(double value);
    // number(amount) + " تومان" (or " ت", or nothing).
    static QString toman(qint64 amount, TomanOptions options = {});
    // "mm:ss" below an hour, else "h:mm:ss"; negative counts as 0.
    static QString duration(qint64 seconds);
};

// The value of a text field: its text, selection and composing range (UTF-16 offsets; -1 when
// unset).
struct TextEditValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    int composingStart = -1;
    int composingEnd = -1;

    friend bool operator==(const TextEditValue&, const TextEditValue&) = default;
};

// Folds typed Persian and Arabic-Indic digits to ASCII while the user types. Every folded
// digit is one code unit before and after, so the selection stays where it was.
class PersianDigitsInputFormatter {
public:
    static TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                          const TextEditValue& newValue);
};

} // namespace zuvo::core
