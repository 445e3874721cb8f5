/*
 * Maps the kind of a cart line to and from its wire text.
 */
#include "zuvo_domain/src/cart/cart.h"

namespace zuvo::domain {

// The comparison is exact, so "Course" gives unknown, and type() then returns "unknown" rather
// than the original text.
CartLineKind CartLineKind::fromWire(QStringView text) {
    if (text == u"course") {
        return course;
    }
    if (text == u"part") {
        return part;
    }
    return unknown;
}

QString CartLineKind::type() const {
    switch (value_) {
    case course:
        return QStringLiteral("course");
    case part:
        return QStringLiteral("part");
    case unknown:
        break;
    }
    return QStringLiteral("unknown");
}

} // namespace zuvo::domain
