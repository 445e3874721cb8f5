#pragma once

#include <QString>
#include <optional>

namespace zuvo::core {

// Iranian mobile numbers: "09" and nine ASCII digits.
class IranMobile {
public:
    // Folds digits, strips separators and turns "+98", "0098" or "98" (or a missing leading
    // "0") into the leading "0"; the result may still be invalid.
    static QString normalise(const QString& typed);
    static bool isValid(const QString& text);
    static std::optional<QString> tryParse(const QString& typed);
};

} // namespace zuvo::core
