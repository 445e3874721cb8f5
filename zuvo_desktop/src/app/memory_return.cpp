/*
 * Restarts one single-shot timer on every page change, so quick navigation ends in a single
 * clean-up.
 */
#include "zuvo_desktop/src/app/memory_return.h"

#include "zuvo_desktop/src/router/desktop_router.h"

#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zuvo::desktop {

MemoryReturn::MemoryReturn(QQmlEngine* engine, DesktopRouter* router, int delayMs)
    : engine_(engine) {
    timer_.setSingleShot(true);
    timer_.setInterval(delayMs);
    connect(&timer_, &QTimer::timeout, this, &MemoryReturn::handBack);
    connect(router, &DesktopRouter::pageShown, this, [this] { timer_.start(); });
}

void MemoryReturn::limitArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void MemoryReturn::handBack() {
    if (engine_) {
        // Collected first: components still used by uncollected objects would survive the trim.
        engine_->collectGarbage();
        engine_->trimComponentCache();
    }
#if defined(__GLIBC__)
    // Last, to return what the steps above freed.
    malloc_trim(0);
#endif
}

} // namespace zuvo::desktop
