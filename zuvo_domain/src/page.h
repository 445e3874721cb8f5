#pragma once

#include <QList>

namespace zuvo::domain {

// One page of a paged list, with the numbers of the page the service gave.
template <typename T> struct Page {
    QList<T> items{};
    int currentPage = 1;
    int lastPage = 1;
    int total = 0;

    // The items shown so far followed by the next page's, with the next page's numbers.
    Page appended(const Page& next) const {
        return {items + next.items, next.currentPage, next.lastPage, next.total};
    }
};

} // namespace zuvo::domain
