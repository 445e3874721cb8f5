/*
 * Counts and compares the filters of a statement query, leaving the page out.
 */
#include "zuvo_domain/src/wallet/wallet.h"

namespace zuvo::domain {

int StatementQuery::activeFilterCount() const {
    int count = 0;
    // The two bounds are one filter: either or both add 1.
    if (from || to) {
        ++count;
    }
    if (!kinds.isEmpty()) {
        ++count;
    }
    if (direction) {
        ++count;
    }
    return count;
}

bool StatementQuery::sameFilters(const StatementQuery& other) const {
    return from == other.from && to == other.to && direction == other.direction &&
           kinds.sameMembers(other.kinds);
}

} // namespace zuvo::domain
