/*
 * Spells a search kind as its plural lower-case key; a value outside the five cases ends up as
 * "courses".
 */
#include "zuvo_domain/src/search/search.h"

namespace zuvo::domain {

QString SearchKind::name() const {
    switch (value_) {
    case courses:
        return QStringLiteral("courses");
    case parts:
        return QStringLiteral("parts");
    case posts:
        return QStringLiteral("posts");
    case lessons:
        return QStringLiteral("lessons");
    case tickets:
        return QStringLiteral("tickets");
    }
    return QStringLiteral("courses");
}

} // namespace zuvo::domain
