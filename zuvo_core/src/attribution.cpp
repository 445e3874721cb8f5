/*
 * Picks campaign values out of a link: the link is split, its query decoded, and the resulting
 * pairs are filtered against one fixed key list. Walking that list, not the pairs, sets the output
 * order and gives at most one entry per key.
 */
#include "zuvo_core/src/attribution.h"

#include <QStringList>

namespace zuvo::core {

const QStringList& Attribution::keys() {
    static const QStringList list = {
        QStringLiteral("utm_source"),  QStringLiteral("utm_medium"), QStringLiteral("utm_campaign"),
        QStringLiteral("utm_content"), QStringLiteral("utm_term"),   QStringLiteral("ref"),
    };
    return list;
}

QueryParameters Attribution::ofUri(const QString& link) {
    const std::optional<UriParts> parts = splitUri(link);
    if (!parts || !parts->query) {
        return {};
    }
    const std::optional<QueryParameters> parameters = parseQuery(*parts->query);
    return parameters ? ofParameters(*parameters) : QueryParameters();
}

QueryParameters Attribution::ofParameters(const QueryParameters& parameters) {
    QueryParameters out;
    for (const QString& key : keys()) {
        // One value per name; on a repeat the last one counts.
        std::optional<QString> found;
        for (const auto& [name, value] : parameters) {
            if (name == key) {
                found = value;
            }
        }
        if (!found) {
            continue;
        }
        const QString trimmed = found->trimmed();
        // Runs after the last repeat was chosen: for the pairs (ref, a) and (ref, blank), ref is
        // dropped and does not fall back to a.
        if (!trimmed.isEmpty()) {
            out.append({key, trimmed});
        }
    }
    return out;
}

} // namespace zuvo::core
