#pragma once

#include "zuvo_core/src/detached.h"
#include "zuvo_ui/src/page_host.h"

#include <cstddef>
#include <functional>

namespace zuvo::feature::catalog {

// The pages whose screens live in this package.
extern const ui::PageType coursesPage;
extern const ui::PageType courseDetailPage;

// Starts `select` on what `held` points at with the order a chooser's `index` names among
// `Sort::all`; nothing for an index out of range.
template <class Sort, class Held, class Select>
void runSorted(const Held& held, int index, Select select, const char* what) {
    if (index < 0 || index >= int(Sort::all.size())) {
        return;
    }
    const Sort sort(Sort::all[std::size_t(index)]);
    core::runOn(
        held, [&](auto& c) { return std::invoke(select, c, sort); }, what);
}

} // namespace zuvo::feature::catalog
