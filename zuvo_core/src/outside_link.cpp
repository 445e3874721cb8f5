/*
 * Judges a link by its scheme and the one part that scheme requires; the text overload trims and
 * parses, then leaves the verdict to the QUrl overload.
 */
#include "zuvo_core/src/outside_link.h"

namespace zuvo::core {

bool isOpenableLink(const QUrl& link, LinkSchemes allowed) {
    if (!link.isValid()) {
        return false;
    }
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) {
        return !link.host().isEmpty();
    }
    if ((scheme == QLatin1String("mailto") && allowed.mailto) ||
        (scheme == QLatin1String("tel") && allowed.tel)) {
        return !link.path().isEmpty();
    }
    return false;
}

bool isOpenableLink(const QString& link, LinkSchemes allowed) {
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty()) {
        return false;
    }
    // Strict parsing makes malformed text an invalid URL instead of repairing it, so the overload
    // refuses it.
    return isOpenableLink(QUrl(trimmed, QUrl::StrictMode), allowed);
}

} // namespace zuvo::core
