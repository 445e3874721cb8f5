#pragma once

#include "zuvo_domain/src/collections.h"

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::domain {

// One code of a label group with its label.
struct EnumLabelEntry {
    QString key{};
    QString label{};
};

// The service's display labels of codes, by group, in the order of the answer.
struct EnumLabels {
    using Group = OrderedMap<QString, QString>;

    OrderedMap<QString, Group> groups{};

    // None for no code, an unknown group or a code the group lacks. Exact comparison.
    std::optional<QString> label(const QString& group, const std::optional<QString>& code) const;
    // In the group's order; empty for an unknown group.
    QList<EnumLabelEntry> entries(const QString& group) const;
    // The label in "course_level".
    std::optional<QString> level(const std::optional<QString>& code) const {
        return label(QStringLiteral("course_level"), code);
    }
};

} // namespace zuvo::domain
