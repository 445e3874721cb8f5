#pragma once

#include <QString>

namespace zuvo::core {

// Iranian bank account numbers in IBAN form, held as the 24 digits after "IR".
class IranIban {
public:
    // Folds digits, upper-cases, strips spaces, dashes and direction marks, drops "IR".
    static QString normalise(const QString& typed);
    // 24 ASCII digits passing the ISO 13616 modulo-97 check.
    static bool isValid(const QString& normalised);
};

} // namespace zuvo::core
