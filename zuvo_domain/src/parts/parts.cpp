/*
 * Builds changed copies of a parts query, compares and counts its filters, and makes the label
 * trail of a part. The query itself is never modified by copyWith, so the old and new ones can be
 * compared with sameFilters.
 */
#include "zuvo_domain/src/parts/parts.h"

namespace zuvo::domain {

PartQuery PartQuery::copyWith(const Changes& c) const {
    PartQuery next;
    // For each clearable field, the clear flag beats a new value, which beats the current one.
    next.search = c.clearSearch ? std::nullopt : (c.search ? c.search : search);
    next.category = c.clearCategory ? std::nullopt : (c.category ? c.category : category);
    next.sub = c.clearCategory ? std::nullopt : (c.sub ? c.sub : sub);
    next.minPrice = c.clearPrice ? std::nullopt : (c.minPrice ? c.minPrice : minPrice);
    next.maxPrice = c.clearPrice ? std::nullopt : (c.maxPrice ? c.maxPrice : maxPrice);
    next.brands = c.brands ? *c.brands : brands;
    next.inStockOnly = c.inStockOnly.value_or(inStockOnly);
    next.sort = c.sort.value_or(sort);
    // The page is not carried over: a change made on page 4 without a page of its own starts again
    // at 1.
    next.page = c.page.value_or(1);
    return next;
}

// Counts kinds of filter, not fields: category with sub and both price bounds give 2. Search and
// sort are not counted.
int PartQuery::activeFilterCount() const {
    int count = 0;
    if (category || sub) {
        ++count;
    }
    if (!brands.isEmpty()) {
        ++count;
    }
    if (minPrice || maxPrice) {
        ++count;
    }
    if (inStockOnly) {
        ++count;
    }
    return count;
}

// Page is left out, so two pages of one query match.
bool PartQuery::sameFilters(const PartQuery& other) const {
    return search == other.search && category == other.category && sub == other.sub &&
           minPrice == other.minPrice && maxPrice == other.maxPrice &&
           brands.sameMembers(other.brands) && inStockOnly == other.inStockOnly &&
           sort == other.sort;
}

QStringList PartDetail::trail() const {
    QStringList labels;
    if (group) {
        labels.append(group->name);
    }
    labels.append(summary.category.name);
    return labels;
}

} // namespace zuvo::domain
