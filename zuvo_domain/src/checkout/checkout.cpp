/*
 * Builds the place line of an address from the names that are present, so a missing province or
 * city leaves no stray separator.
 */
#include "zuvo_domain/src/checkout/checkout.h"

#include <QStringList>

namespace zuvo::domain {

QString joinPlaces(const std::optional<QString>& first, const std::optional<QString>& second) {
    QStringList parts;
    if (first) {
        parts.append(*first);
    }
    if (second) {
        parts.append(*second);
    }
    return parts.join(QStringLiteral("، "));
}

QString Address::where() const {
    return joinPlaces(province.name, city.name);
}

} // namespace zuvo::domain
