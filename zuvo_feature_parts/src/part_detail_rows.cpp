/*
 * Maps stock states to a word and a colour, and flattens a part's specs and courses into rows for
 * the list models. The functions keep no state, so the same input gives the same rows.
 */
#include "zuvo_feature_parts/src/part_detail_rows.h"

#include "zuvo_feature_parts/src/parts_copy.h"
#include "zuvo_tokens/src/palette.h"

namespace zuvo::feature::parts {

using domain::PartStockState;

QString partStockLabel(PartStockState s) {
    switch (s) {
    case PartStockState::inStock:
        return QStringLiteral("موجود");
    case PartStockState::low:
        return QStringLiteral("موجودی کم");
    case PartStockState::outOfStock:
        return QStringLiteral("ناموجود");
    case PartStockState::unknown:
        break;
    }
    // An unknown stock ends here with an empty label, matched by the transparent colour in
    // partStockColor.
    return {};
}

QString partStockColor(PartStockState s) {
    switch (s) {
    case PartStockState::inStock:
        return tokens::ZuvoNeutral::success().name();
    case PartStockState::low:
        return tokens::ZuvoPalette().colors().primaryDeep.name();
    case PartStockState::outOfStock:
        return tokens::ZuvoNeutral::danger().name();
    case PartStockState::unknown:
        break;
    }
    return QStringLiteral("transparent");
}

QList<PartKeyedText> partSpecRows(const domain::PartDetail& part) {
    QList<PartKeyedText> specs;
    for (const auto& [key, value] : part.specs) {
        specs.append({key, value});
    }
    // The weight row is added whatever the specs hold, so a part with no specs still yields one
    // row.
    specs.append({QStringLiteral("وزن"), PartsCopy::weightLabel(part.weightGrams)});
    return specs;
}

QList<PartCourseLink> partCourseRows(const domain::PartDetail& part) {
    QList<PartCourseLink> courses;
    for (const auto& c : part.courses) {
        // Required is tested first: a course that is both required and a kit gets "required", and
        // one that is neither gets an empty badge.
        const QString badge = c.isRequired ? QStringLiteral("required")
                              : c.isKit    ? QStringLiteral("kit")
                                           : QString();
        courses.append({c.slug, c.title, badge});
    }
    return courses;
}

} // namespace zuvo::feature::parts
