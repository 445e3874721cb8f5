/*
 * Looks up labels in a two-level map, group first and then code. A miss at either level is an
 * ordinary result, none or an empty list, so callers need not check that a group exists.
 */
#include "zuvo_domain/src/meta/enum_labels.h"

namespace zuvo::domain {

std::optional<QString> EnumLabels::label(const QString& group,
                                         const std::optional<QString>& code) const {
    if (!code) {
        return std::nullopt;
    }
    const Group* codes = groups.find(group);
    if (!codes) {
        return std::nullopt;
    }
    return codes->value(*code);
}

QList<EnumLabelEntry> EnumLabels::entries(const QString& group) const {
    QList<EnumLabelEntry> out;
    if (const Group* codes = groups.find(group)) {
        for (const auto& [key, label] : *codes) {
            out.append({key, label});
        }
    }
    return out;
}

} // namespace zuvo::domain
