/*
 * Sorts a window width into a class by testing lower bounds from the widest down, so 1250 fails
 * 1400 and becomes fluid; the column and content widths follow from that class.
 */
#include "zuvo_ui/src/shell_breakpoint.h"

#include <cmath>

namespace zuvo::ui {

ZuvoShellBreakpoint ZuvoShellBreakpoint::of(double windowWidth) {
    if (std::isnan(windowWidth)) {
        return rail;
    }
    if (windowWidth >= 1400) {
        return baseline;
    }
    if (windowWidth >= 1200) {
        return fluid;
    }
    if (windowWidth >= 1100) {
        return compact;
    }
    return rail;
}

double ZuvoShellBreakpoint::asideWidth(double preferred) const {
    return value_ == rail || value_ == compact ? 280 : preferred;
}

double ZuvoShellBreakpoint::contentMaxWidth() const {
    return value_ == baseline ? 1180 : 0;
}

} // namespace zuvo::ui
